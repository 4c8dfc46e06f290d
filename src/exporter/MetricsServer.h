#pragma once

#include "AccountPoller.h"
#include "ConnectionLimiter.h"
#include "MetricsExposition.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerResponder>
#include <array>
#include <optional>

namespace Tallyglass::Exporter {

// The exporter's HTTP endpoint, on Qt's HTTP server: /metrics in the
// Prometheus text format, or OpenMetrics when the scraper's Accept asks for
// it, and a small page at /. Only GET and HEAD. A scrape answers from what
// the poller holds: the exposition is written once after each change.
class MetricsServer : public QAbstractHttpServer
{
public:
    MetricsServer(
        const AccountPoller *poller, ConnectionLimiter::Limits limits, QObject *parent = nullptr);

    // Listens on the address; false with error set when it cannot.
    bool listenOn(const QHostAddress &address, quint16 port);
    QString errorString() const { return m_error; }
    quint16 port() const;

    // The exposition in a format, as the next scrape is answered.
    const QByteArray &exposition(Cli::Exposition::Format format);

    // The format a scraper's Accept header asks for.
    static Cli::Exposition::Format formatFor(const QByteArray &accept);

protected:
    // Qt 6.5 hands the responder in; Qt 6.4 the socket to make one for.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    bool handleRequest(const QHttpServerRequest &request, QHttpServerResponder &responder) override;
    void missingHandler(
        const QHttpServerRequest &request, QHttpServerResponder &responder) override;
#else
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;
#endif

private:
    void respond(const QHttpServerRequest &request, QHttpServerResponder &responder);

    const AccountPoller *m_poller;
    ConnectionLimiter *m_limiter;
    QString m_error;
    std::array<std::optional<QByteArray>, 2> m_cache;
};

} // namespace Tallyglass::Exporter
