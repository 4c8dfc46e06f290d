#include "TrayHost.h"

#include <QDBusVariant>

namespace Tallyglass::Test {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

TrayHost::TrayHost()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tray-host")))
{ }

TrayHost::~TrayHost()
{
    stop();
    QDBusConnection::disconnectFromBus(QStringLiteral("tray-host"));
}

bool TrayHost::start()
{
    return m_bus.registerObject(watcherPath, this,
               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                   | QDBusConnection::ExportAllSignals)
        && m_bus.registerService(watcherService);
}

void TrayHost::stop()
{
    m_bus.unregisterService(watcherService);
    m_bus.unregisterObject(watcherPath);
    m_items.clear();
}

void TrayHost::setHostRegistered(bool registered)
{
    m_host = registered;
    if (registered) {
        Q_EMIT StatusNotifierHostRegistered();
        return;
    }
    dropItems();
    Q_EMIT StatusNotifierHostUnregistered();
}

void TrayHost::dropItems()
{
    const auto dropped = std::exchange(m_items, {});
    for (const auto &item : dropped)
        Q_EMIT StatusNotifierItemUnregistered(item);
}

void TrayHost::RegisterStatusNotifierItem(const QString &service)
{
    m_registrations.append(service);
    // An item names either its bus name or its object path.
    const auto item = service.startsWith(QLatin1Char('/'))
        ? message().service() + service
        : service + QStringLiteral("/StatusNotifierItem");
    if (!m_items.contains(item))
        m_items.append(item);
    Q_EMIT StatusNotifierItemRegistered(item);
}

QDBusMessage TrayHost::call(const QString &service, const QString &path, const QString &interface,
    const QString &method, const QVariantList &arguments)
{
    auto call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return m_bus.call(call, QDBus::BlockWithGui, 5000);
}

QVariant TrayHost::property(
    const QString &service, const QString &path, const QString &interface, const QString &name)
{
    const auto reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"), { interface, name });
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QString TrayHost::introspect(const QString &service, const QString &path)
{
    return call(service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"))
        .arguments()
        .value(0)
        .toString();
}

bool SignalRecorder::listen(QDBusConnection bus, const QString &service, const QString &path,
    const QString &interface, const QString &signal)
{
    return bus.connect(service, path, interface, signal, this, SLOT(receive(QDBusMessage)));
}

} // namespace Tallyglass::Test
