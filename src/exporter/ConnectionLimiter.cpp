#include "ConnectionLimiter.h"

#include <QTcpSocket>
#include <QTimer>
#include <unistd.h>

namespace Tallyglass::Exporter {

ConnectionLimiter::ConnectionLimiter(Limits limits, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
{ }

void ConnectionLimiter::incomingConnection(qintptr descriptor)
{
    if (m_open >= m_limits.connections) {
        ++m_refused;
        ::close(int(descriptor));
        return;
    }
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->setReadBufferSize(m_limits.readBufferBytes);

    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(m_limits.idle);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    connect(socket, &QTcpSocket::readyRead, idle, qOverload<>(&QTimer::start));
    connect(socket, &QTcpSocket::bytesWritten, idle, qOverload<>(&QTimer::start));
    idle->start();
    QTimer::singleShot(m_limits.lifetime, socket, &QTcpSocket::abort);
    addPendingConnection(socket);
}

} // namespace Tallyglass::Exporter
