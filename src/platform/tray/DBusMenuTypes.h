#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Tallyglass {

// The structures of com.canonical.dbusmenu, as its methods and signals carry
// them.

// One entry and its children, as GetLayout sends it: (ia{sv}av).
struct DBusMenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// An entry's properties, as GetGroupProperties and ItemsPropertiesUpdated
// send them: (ia{sv}).
struct DBusMenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};

// The names of the properties an entry lost, as ItemsPropertiesUpdated sends
// them: (ias).
struct DBusMenuItemPropertyNames
{
    int id = 0;
    QStringList names;
};

// One event of EventGroup: (isvu).
struct DBusMenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemPropertyNames &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemPropertyNames &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

// Makes the types above, and the lists of them, known to Qt's D-Bus. Qt
// finds a method's parameter types by name when it exports the method, and
// leaves out, with a warning, every method whose types it does not know:
// this must run before the menu's object is exported. Safe to call again.
void registerDBusMenuTypes();

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(Tallyglass::DBusMenuItemProperties)
Q_DECLARE_METATYPE(Tallyglass::DBusMenuItemPropertyNames)
Q_DECLARE_METATYPE(Tallyglass::DBusMenuEvent)
