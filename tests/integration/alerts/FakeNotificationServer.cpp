#include "FakeNotificationServer.h"

#include <QDBusMessage>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

QString nextConnectionName()
{
    static int counter = 0;
    return QStringLiteral("fake-notification-server-%1").arg(++counter);
}

} // namespace

FakeNotificationServer::FakeNotificationServer(QStringList capabilities)
    : m_connectionName(nextConnectionName())
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName))
    , m_capabilities(std::move(capabilities))
{ }

FakeNotificationServer::~FakeNotificationServer()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool FakeNotificationServer::start()
{
    return m_bus.isConnected() && m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots)
        && m_bus.registerService(service);
}

void FakeNotificationServer::invokeAction(uint id, const QString &actionKey)
{
    emitSignal(QStringLiteral("ActionInvoked"), { id, actionKey });
}

void FakeNotificationServer::close(uint id, uint reason)
{
    m_open.remove(id);
    emitSignal(QStringLiteral("NotificationClosed"), { id, reason });
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return m_capabilities;
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
    const QString &summary, const QString &body, const QStringList &actions,
    const QVariantMap &hints, int expireTimeout)
{
    Q_UNUSED(appIcon)
    Q_UNUSED(expireTimeout)
    const uint id = m_open.contains(replacesId) ? replacesId : m_nextId++;
    m_open.insert(id);
    calls.append(Call { appName, replacesId, summary, body, actions, hints, id });
    return id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    close(id, 3);
}

QString FakeNotificationServer::GetServerInformation(
    QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("Tallyglass tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
}

void FakeNotificationServer::emitSignal(const QString &name, const QVariantList &arguments)
{
    auto message = QDBusMessage::createSignal(path, service, name);
    message.setArguments(arguments);
    m_bus.send(message);
}
