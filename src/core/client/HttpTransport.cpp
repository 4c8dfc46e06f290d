#include "HttpTransport.h"

#include "NetworkManagers.h"
#include "ReplyReader.h"
#include "TokenCheck.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHttp2Configuration>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <utility>

namespace Tallyglass {

namespace {

constexpr unsigned http2StreamWindow = 64 * 1024 - 1;
constexpr unsigned http2SessionWindow = 256 * 1024;

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// HTTPS, or plain HTTP to this machine (for tests).
bool isLoopbackOrHttps(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const auto scheme = url.scheme().toLower();
    return scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

QNetworkRequest networkRequest(const HttpTransport::Request &request, const QByteArray &accept)
{
    QNetworkRequest result(request.url);
    if (!request.token.isEmpty())
        result.setRawHeader("Authorization", "Bearer " + request.token.toUtf8());
    result.setRawHeader("Accept", accept);
    result.setHeader(QNetworkRequest::UserAgentHeader, HttpTransport::userAgent());
    if (request.method == HttpTransport::Request::Method::Post)
        result.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    result.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt stops a compressed answer that inflates far beyond its size once it
    // passes this; the reader's cap stops any answer at the same size.
    if (request.maxBytes > 0)
        result.setDecompressedSafetyCheckThreshold(request.maxBytes);
    // What the server may send ahead over HTTP/2 (the protocol's default per
    // stream, instead of Qt's 21 MB): Qt decompresses whatever arrives, read
    // or not, so dense compressed answers would fill memory before any cap
    // could stop them.
    auto http2 = result.http2Configuration();
    http2.setStreamReceiveWindowSize(http2StreamWindow);
    http2.setSessionReceiveWindowSize(http2SessionWindow);
    result.setHttp2Configuration(http2);
    return result;
}

// One attempt: the request sent once and its answer read, or its failure.
QCoro::Task<std::pair<Result<HttpTransport::Answer>, bool>> attempt(
    HttpTransport::Request request, QNetworkRequest outgoing)
{
    auto *manager = NetworkManagers::managerFor(request.url);
    auto *reply = request.method == HttpTransport::Request::Method::Post
        ? manager->post(outgoing, request.body)
        : manager->get(outgoing);
    QPointer<ReplyReader> reader = new ReplyReader(
        reply, request.maxBytes, request.timeout, NetworkManagers::owner(), request.budget);
    if (!reader->isFinished())
        co_await qCoro(reader.data(), &ReplyReader::finished);
    if (!reader) // the thread's managers went away first
        co_return std::pair { Result<HttpTransport::Answer>(ClientError::cancelled()), false };
    auto answer = reader->result();
    const bool resendable = reader->neverProcessed();
    reader->deleteLater();
    co_return std::pair { std::move(answer), resendable };
}

// A request the server never began to process (a stream it refused, or one
// past the last that its GOAWAY names, or one whose connection was lost before
// any byte of its answer) is sent once more, on a new connection, within the
// same deadline. Nothing else is sent twice.
QCoro::Task<Result<HttpTransport::Answer>> exchange(
    HttpTransport::Request request, QByteArray accept)
{
    const QDeadlineTimer deadline(request.timeout);
    const auto outgoing = networkRequest(request, accept);
    auto [answer, resendable] = co_await attempt(request, outgoing);
    const auto left = std::chrono::milliseconds(deadline.remainingTime());
    if (!resendable || left.count() <= 0)
        co_return answer;
    request.timeout = left;
    // Over HTTP/1.1, which Qt never carries on its HTTP/2 connection: that
    // one may be going away, and Qt 6.4 queues new streams on it.
    auto again = outgoing;
    again.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto second = co_await attempt(std::move(request), again);
    co_return std::move(second.first);
}

} // namespace

QString oneLine(const QString &text)
{
    return text.simplified();
}

QByteArray HttpTransport::userAgent()
{
    return QByteArrayLiteral("Tallyglass/" TALLYGLASS_VERSION);
}

QString HttpTransport::refusal(const QUrl &url)
{
    if (isLoopbackOrHttps(url))
        return {};
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate(
            "HttpTransport", "The Cloudflare API address is not a valid web address.");
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) {
        return QCoreApplication::translate(
            "HttpTransport", "Refusing to send the API token over plain HTTP to %1.")
            .arg(url.host());
    }
    return QCoreApplication::translate(
        "HttpTransport", "Refusing to send the API token to %1, which is not an HTTPS address.")
        .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath));
}

QCoro::Task<Result<HttpTransport::Answer>> HttpTransport::send(Request request)
{
    if (const auto refused = refusal(request.url); !refused.isEmpty())
        co_return ClientError::transport(refused);
    if (!isSendableToken(request.token))
        co_return ClientError::transport(unsendableTokenText());
    auto accept = QByteArrayLiteral("application/json");
    co_return co_await exchange(std::move(request), std::move(accept));
}

QCoro::Task<Result<HttpTransport::Answer>> HttpTransport::fetch(
    QUrl url, qint64 maxBytes, std::chrono::milliseconds timeout)
{
    if (!isLoopbackOrHttps(url))
        co_return ClientError::transport(QCoreApplication::translate(
            "HttpTransport", "Refusing to fetch %1: not an HTTPS address.")
                                             .arg(url.toDisplayString(QUrl::RemoveUserInfo
                                                 | QUrl::RemoveQuery | QUrl::RemovePath)));
    Request request;
    request.url = std::move(url);
    request.maxBytes = maxBytes;
    request.timeout = timeout;
    auto accept = QByteArrayLiteral("*/*");
    co_return co_await exchange(std::move(request), std::move(accept));
}

} // namespace Tallyglass
