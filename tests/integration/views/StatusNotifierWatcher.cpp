/*
 * Plays the desktop's status notifier watcher on D-Bus, so that a tray item can register during a
 * test and have its tooltip title read back. start() puts the object on a bus connection,
 * registrations arrive as D-Bus calls and extend the item and service lists, and stop() leaves the
 * bus and clears that state.
 */
#include "StatusNotifierWatcher.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace Tallyglass::Test {

bool StatusNotifierWatcher::start(QDBusConnection bus)
{
    m_bus = bus;
    // The object goes up before the service name, so a client that reacts to the name already
    // finds it.
    return m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                   | QDBusConnection::ExportAllSignals)
        && m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

void StatusNotifierWatcher::stop()
{
    m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    m_bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    m_items.clear();
    m_services.clear();
    m_hostQueries = 0;
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString &service)
{
    // An item names either its bus name or its object path.
    const auto name = service.startsWith(QLatin1Char('/')) ? message().service() : service;
    // A path such as "/StatusNotifierItem" sent by ":1.42" is recorded under ":1.42", the caller's
    // bus name.
    m_services.append(name);
    m_items.append(name + QStringLiteral("/StatusNotifierItem"));
    Q_EMIT StatusNotifierItemRegistered(name);
}

QString StatusNotifierWatcher::itemTooltipTitle() const
{
    return itemService().isEmpty() ? QString() : tooltipTitle(m_bus, itemService());
}

QString StatusNotifierWatcher::tooltipTitle(const QDBusConnection &bus, const QString &service)
{
    auto call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
    const auto reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    const auto argument
        = reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType)
        return {};
    // (icon name, pixmaps, title, text)
    QString icon, title, text;
    // The fields can only be read in order, so the icon name and the pixmaps are consumed just to
    // reach the title.
    argument.beginStructure();
    argument >> icon;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray data;
        argument.beginStructure();
        argument >> width >> height >> data;
        argument.endStructure();
    }
    argument.endArray();
    argument >> title >> text;
    argument.endStructure();
    return title;
}

} // namespace Tallyglass::Test
