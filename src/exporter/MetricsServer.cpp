#include "MetricsServer.h"

#include <QCoreApplication>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QHttpHeaders>
#endif

namespace Tallyglass::Exporter {

namespace {

using Status = QHttpServerResponder::StatusCode;

QByteArray landingPage()
{
    const auto title = QCoreApplication::translate("MetricsServer", "Tallyglass exporter");
    const auto text = QCoreApplication::translate(
        "MetricsServer", "Cloudflare Workers usage against each account's plan limits.");
    const auto link = QCoreApplication::translate("MetricsServer", "Metrics");
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                          "<title>%1</title></head>\n<body><h1>%1</h1><p>%2</p>"
                          "<p><a href=\"/metrics\">%3</a></p></body></html>\n")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped(), link.toHtmlEscaped())
        .toUtf8();
}

void answer(QHttpServerResponder &responder, Status status, const QByteArray &type,
    const QByteArray &body, bool head)
{
    const auto allowed = QByteArrayLiteral("GET, HEAD");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QHttpHeaders headers;
    headers.append(QHttpHeaders::WellKnownHeader::ContentType, type);
    headers.append(QHttpHeaders::WellKnownHeader::CacheControl, "no-store");
    if (status == Status::MethodNotAllowed)
        headers.append(QHttpHeaders::WellKnownHeader::Allow, allowed);
    if (head) {
        headers.append(
            QHttpHeaders::WellKnownHeader::ContentLength, QByteArray::number(body.size()));
        responder.write(headers, status);
    } else {
        responder.write(body, headers, status);
    }
#else
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Cache-Control", "no-store");
    if (status == Status::MethodNotAllowed)
        responder.writeHeader("Allow", allowed);
    responder.writeBody(head ? QByteArray() : body);
#endif
}

// The Accept header's values, joined.
QByteArray acceptOf(const QHttpServerRequest &request)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return request.headers().combinedValue(QByteArrayView("accept"));
#else
    QByteArray accept;
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("accept", Qt::CaseInsensitive) == 0)
            accept += value + ',';
    }
    return accept;
#endif
}

} // namespace

MetricsServer::MetricsServer(
    const AccountPoller *poller, ConnectionLimiter::Limits limits, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_poller(poller)
    , m_limiter(new ConnectionLimiter(limits, this))
{
    connect(poller, &AccountPoller::changed, this, [this] { m_cache = {}; });
}

bool MetricsServer::listenOn(const QHostAddress &address, quint16 port)
{
    if (!m_limiter->listen(address, port)) {
        m_error = m_limiter->errorString();
        return false;
    }
    bind(m_limiter);
    return true;
}

quint16 MetricsServer::port() const
{
    return m_limiter->serverPort();
}

const QByteArray &MetricsServer::exposition(Cli::Exposition::Format format)
{
    auto &cached = m_cache.at(format == Cli::Exposition::Format::OpenMetrics ? 1 : 0);
    if (!cached) {
        Cli::Exposition exposition;
        for (const auto &reading : m_poller->readings())
            Cli::addAccountSeries(exposition, reading);
        cached = exposition.text(format);
    }
    return *cached;
}

Cli::Exposition::Format MetricsServer::formatFor(const QByteArray &accept)
{
    return accept.contains("application/openmetrics-text") ? Cli::Exposition::Format::OpenMetrics
                                                           : Cli::Exposition::Format::Text;
}

void MetricsServer::respond(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    const auto method = request.method();
    const bool head = method == QHttpServerRequest::Method::Head;
    if (method != QHttpServerRequest::Method::Get && !head) {
        answer(responder, Status::MethodNotAllowed, "text/plain; charset=utf-8",
            "Only GET and HEAD.\n", false);
        return;
    }
    const auto path = request.url().path();
    if (path == QLatin1String("/metrics")) {
        const auto format = formatFor(acceptOf(request));
        answer(
            responder, Status::Ok, Cli::Exposition::contentType(format), exposition(format), head);
    } else if (path == QLatin1String("/")) {
        answer(responder, Status::Ok, "text/html; charset=utf-8", landingPage(), head);
    } else {
        answer(responder, Status::NotFound, "text/plain; charset=utf-8", "Not found.\n", head);
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
bool MetricsServer::handleRequest(
    const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    respond(request, responder);
    return true;
}

void MetricsServer::missingHandler(const QHttpServerRequest &, QHttpServerResponder &responder)
{
    answer(responder, Status::NotFound, "text/plain; charset=utf-8", "Not found.\n", false);
}
#else
bool MetricsServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    auto responder = makeResponder(request, socket);
    respond(request, responder);
    return true;
}

void MetricsServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    auto responder = makeResponder(request, socket);
    answer(responder, Status::NotFound, "text/plain; charset=utf-8", "Not found.\n", false);
}
#endif

} // namespace Tallyglass::Exporter
