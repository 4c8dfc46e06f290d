/*
 * Unpacks a menu layout reply by hand, reading the nested D-Bus structures in the order in which
 * they were written.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QString>
#include <QVariantMap>

namespace Tallyglass::Test {

// The top-level entries of a com.canonical.dbusmenu GetLayout reply, their
// ids by label; empty when the call failed.
inline QHash<QString, int> menuEntries(const QDBusMessage &reply)
{
    QHash<QString, int> entries;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return entries;
    // Argument 0 is the layout's revision, so the root item is argument 1: an id, its properties
    // and an array of children, each wrapped in a variant.
    const auto layout = reply.arguments().value(1).value<QDBusArgument>();
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const auto entry = child.variant().value<QDBusArgument>();
        entry.beginStructure();
        entry >> id >> properties;
        entry.endStructure();
        // Of entries with the same label the last one stays; those without a label share the empty
        // key.
        entries.insert(properties.value(QStringLiteral("label")).toString(), id);
    }
    layout.endArray();
    layout.endStructure();
    return entries;
}

} // namespace Tallyglass::Test
