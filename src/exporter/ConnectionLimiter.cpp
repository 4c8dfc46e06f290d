#include "ConnectionLimiter.h"

#include <QTimer>
#include <unistd.h>

namespace Tallyglass::Exporter {

ConnectionLimiter::ConnectionLimiter(Limits limits, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
{ }

int ConnectionLimiter::openConnections() const
{
    return int(std::count_if(m_slots.cbegin(), m_slots.cend(), [](const Slot &slot) {
        return slot.socket && slot.socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void ConnectionLimiter::dropClosed()
{
    m_slots.removeIf([](const Slot &slot) {
        return !slot.socket || slot.socket->state() != QAbstractSocket::ConnectedState;
    });
}

void ConnectionLimiter::evictLongestSilent()
{
    const auto longest = std::max_element(m_slots.begin(), m_slots.end(),
        [](const Slot &a, const Slot &b) { return a.silent.elapsed() < b.silent.elapsed(); });
    if (longest == m_slots.end())
        return;
    ++m_evicted;
    const QPointer<QTcpSocket> socket = longest->socket;
    m_slots.erase(longest);
    if (socket)
        socket->abort();
}

void ConnectionLimiter::incomingConnection(qintptr descriptor)
{
    dropClosed();
    if (m_slots.size() >= m_limits.connections)
        evictLongestSilent();
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->setReadBufferSize(m_limits.readBufferBytes);
    m_slots.append(Slot { socket, {} });
    m_slots.last().silent.start();

    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(m_limits.idle);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    const auto active = [this, socket, idle] {
        idle->start();
        for (auto &slot : m_slots) {
            if (slot.socket == socket)
                slot.silent.start();
        }
    };
    connect(socket, &QTcpSocket::readyRead, idle, active);
    connect(socket, &QTcpSocket::bytesWritten, idle, active);
    idle->start();
    QTimer::singleShot(m_limits.lifetime, socket, &QTcpSocket::abort);
    addPendingConnection(socket);
}

} // namespace Tallyglass::Exporter
