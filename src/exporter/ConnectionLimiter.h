#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>

namespace Tallyglass::Exporter {

// A listening socket whose connections are bounded in number, in how long
// they may stay silent and in how long they may last, and whose reads are
// buffered only so far: a client that sends nothing, sends without end or
// reads a byte at a time holds at most one slot for a bounded time, and the
// one event loop never waits for it. A connection that comes while every slot
// is taken takes the slot of the one silent the longest, so that idle
// connections never keep a scraper out.
class ConnectionLimiter : public QTcpServer
{
public:
    struct Limits
    {
        int connections = 16; // open at once
        std::chrono::milliseconds idle { 10000 }; // nothing read or written
        std::chrono::milliseconds lifetime { 60000 }; // from the connection on
        qint64 readBufferBytes = 16 * 1024;
    };

    explicit ConnectionLimiter(Limits limits, QObject *parent = nullptr);

    int openConnections() const;
    // Connections closed to make room for a newer one.
    quint64 evictedConnections() const { return m_evicted; }
    const Limits &limits() const { return m_limits; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Slot
    {
        QPointer<QTcpSocket> socket;
        QElapsedTimer silent; // since it last read or wrote
    };

    void dropClosed();
    void evictLongestSilent();

    Limits m_limits;
    QList<Slot> m_slots;
    quint64 m_evicted = 0;
};

} // namespace Tallyglass::Exporter
