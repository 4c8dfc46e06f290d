/*
 * Turns the list of placed widgets into a JSON file and back: an object whose "widgets" array
 * holds one object per widget. Both functions spell out the same keys, so a key renamed in one
 * must be renamed in the other, or widgets saved earlier are lost on loading. Nothing is kept
 * between calls.
 */
#include "WidgetPlacements.h"

#include "SettingsSuite.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Tallyglass::WidgetPlacements {

QList<WidgetPlacement> load(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<WidgetPlacement> placements;
    // Malformed JSON, or a root that is not an object, ends as an empty array here and so as an
    // empty list.
    const auto list = QJsonDocument::fromJson(file.readAll()).object().value(u"widgets").toArray();
    for (const auto &item : list) {
        const auto object = item.toObject();
        WidgetPlacement placement { object.value(u"id").toString(),
            object.value(u"kind").toString(), object.value(u"size").toString(),
            QPoint(object.value(u"x").toInt(), object.value(u"y").toInt()) };
        // A missing or non-string text field reads as empty and drops the entry, while a missing x
        // or y reads as 0 and keeps it.
        if (!placement.id.isEmpty() && !placement.kind.isEmpty() && !placement.size.isEmpty())
            placements.append(placement);
    }
    return placements;
}

bool save(const QString &filePath, const QList<WidgetPlacement> &placements)
{
    if (!SettingsSuite::ensureFolder(QFileInfo(filePath).absolutePath()))
        return false;
    QJsonArray list;
    for (const auto &placement : placements) {
        list.append(QJsonObject { { QStringLiteral("id"), placement.id },
            { QStringLiteral("kind"), placement.kind }, { QStringLiteral("size"), placement.size },
            { QStringLiteral("x"), placement.position.x() },
            { QStringLiteral("y"), placement.position.y() } });
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write() need not be looked at: QSaveFile remembers a failed write, and
    // commit() then returns false and leaves the old file.
    file.write(QJsonDocument(QJsonObject { { QStringLiteral("widgets"), list } }).toJson());
    return file.commit();
}

} // namespace Tallyglass::WidgetPlacements
