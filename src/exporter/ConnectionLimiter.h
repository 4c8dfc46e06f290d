#pragma once

#include <QTcpServer>
#include <chrono>

namespace Tallyglass::Exporter {

// A listening socket whose connections are bounded in number, in how long
// they may stay silent and in how long they may last, and whose reads are
// buffered only so far: a client that sends nothing, sends without end or
// reads a byte at a time holds at most one slot for a bounded time, and the
// one event loop never waits for it.
class ConnectionLimiter : public QTcpServer
{
public:
    struct Limits
    {
        int connections = 16; // open at once; more are closed as they come
        std::chrono::milliseconds idle { 10000 }; // nothing read or written
        std::chrono::milliseconds lifetime { 60000 }; // from the connection on
        qint64 readBufferBytes = 16 * 1024;
    };

    explicit ConnectionLimiter(Limits limits, QObject *parent = nullptr);

    int openConnections() const { return m_open; }
    quint64 refusedConnections() const { return m_refused; }
    const Limits &limits() const { return m_limits; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Limits m_limits;
    int m_open = 0;
    quint64 m_refused = 0;
};

} // namespace Tallyglass::Exporter
