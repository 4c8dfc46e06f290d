#include "StatusNotifierWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace Tallyglass::Test {

bool StatusNotifierWatcher::start(QDBusConnection bus)
{
    m_bus = bus;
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
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString &service)
{
    // An item names either its bus name or its object path.
    const auto name = service.startsWith(QLatin1Char('/')) ? message().service() : service;
    m_services.append(name);
    m_items.append(name + QStringLiteral("/StatusNotifierItem"));
    Q_EMIT StatusNotifierItemRegistered(name);
}

} // namespace Tallyglass::Test
