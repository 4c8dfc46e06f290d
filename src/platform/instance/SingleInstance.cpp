/*
 * Decides whether this process becomes the running instance or passes a show request to the one
 * that already is. claim() uses the bus when it is connected and a local socket otherwise. Either
 * way the request ends as showRequested in the running instance, raised by the Show slot or by an
 * incoming connection.
 */
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Tallyglass {

QString SingleInstance::trayName()
{
    return QStringLiteral("dev.tallyglass.Tray");
}

QString SingleInstance::widgetsName()
{
    return QStringLiteral("dev.tallyglass.Widgets");
}

SingleInstance::SingleInstance(QDBusConnection bus, QString name, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_name(std::move(name))
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::objectPath() const
{
    // Object paths use slashes where names use dots: dev.tallyglass.Tray gives
    // /dev/tallyglass/Tray. A later instance derives the same path from the same name.
    return QLatin1Char('/') + QString(m_name).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString SingleInstance::socketPath() const
{
    auto folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + m_name + QStringLiteral(".socket");
}

bool SingleInstance::claim()
{
    return m_bus.isConnected() ? claimBus() : claimSocket();
}

bool SingleInstance::claimBus()
{
    // The object is registered before the name, so whoever finds the name taken can already reach
    // Show on it. A process that loses the name withdraws the object again.
    m_bus.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots);
    const auto reply = m_bus.interface()->registerService(serviceName(),
        QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    m_bus.unregisterObject(objectPath());
    const auto call = QDBusMessage::createMethodCall(serviceName(), objectPath(),
        QStringLiteral("dev.tallyglass.Instance"), QStringLiteral("Show"));
    m_bus.call(call, QDBus::Block, 2000);
    return false;
}

bool SingleInstance::claimSocket()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (socket.waitForConnected(1000)) {
        socket.write("show\n");
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        return false;
    }
    // Nobody answers: a socket left behind by an instance that died.
    QLocalServer::removeServer(socketPath());
    m_server = std::make_unique<QLocalServer>();
    // Limits the socket to the current user; it has to be set before listen() to take effect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath()))
        return true; // run anyway; only the single-instance check is lost
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        // The connection itself is the request: what the peer wrote is not read. The loop is there
        // because several connections may be pending.
        while (auto *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            Q_EMIT showRequested();
        }
    });
    return true;
}

void SingleInstance::Show()
{
    Q_EMIT showRequested();
}

} // namespace Tallyglass
