#include "Network.h"

#include "Cancellation.h"
#include "ReplyReader.h"
#include "TokenCheck.h"

#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QHttp2Configuration>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace Tallyglass {

namespace {

constexpr unsigned http2StreamWindow = 64 * 1024 - 1;
constexpr unsigned http2SessionWindow = 256 * 1024;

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

bool isCancelled(const HttpTransport::Request &request)
{
    return request.cancellation && request.cancellation->isCancelled();
}

} // namespace

Network::Network(QObject *parent)
    : QObject(parent)
{
    // The environment's https_proxy and no_proxy and, through libproxy, the
    // desktop's setting.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Qt warns of every HTTP/2 stream that ends in an error; the caller
    // already gets each as a failure, and a lost connection would print one
    // line per request. QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.http2.warning=false"));
    m_secure = new QNetworkAccessManager(this);
    m_loopback = new QNetworkAccessManager(this);
    m_loopback->setProxy(QNetworkProxy::NoProxy);
}

Network::~Network()
{
    // Each abort resumes its waiting caller from the event loop, which then
    // deletes the reader: they outlive the network until then. A caller may
    // send other requests: those end at once, unsent.
    m_closing = true;
    const auto readers = findChildren<ReplyReader *>(Qt::FindDirectChildrenOnly);
    for (auto *reader : readers)
        reader->setParent(nullptr);
    for (auto *reader : readers)
        reader->abort();
    // The managers go first, so that their connections and threads end in
    // order rather than among the other children.
    delete m_secure;
    delete m_loopback;
}

QNetworkAccessManager *Network::managerFor(const QUrl &url) const
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? m_secure
                                                                                  : m_loopback;
}

// One attempt: the request sent once and its answer read, or its failure;
// and whether it may be sent again.
QCoro::Task<std::pair<Result<HttpTransport::Answer>, bool>> Network::attempt(
    QPointer<Network> network, HttpTransport::Request request, QNetworkRequest outgoing)
{
    if (!network || network->m_closing || isCancelled(request))
        co_return std::pair { Result<HttpTransport::Answer>(ClientError::cancelled()), false };
    auto *manager = network->managerFor(request.url);
    auto *reply = request.method == HttpTransport::Request::Method::Post
        ? manager->post(outgoing, request.body)
        : manager->get(outgoing);
    QPointer<ReplyReader> reader
        = new ReplyReader(reply, request.maxBytes, request.timeout, network, request.budget);
    if (request.cancellation)
        request.cancellation->watch(reader);
    if (!reader->isFinished()) {
        auto *self = network.data();
        ++self->m_underWay;
        connect(reader, &ReplyReader::finished, self, [self] { --self->m_underWay; });
        co_await qCoro(reader.data(), &ReplyReader::finished);
    }
    if (!reader)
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
QCoro::Task<Result<HttpTransport::Answer>> Network::exchange(
    QPointer<Network> network, HttpTransport::Request request, QByteArray accept)
{
    const QDeadlineTimer deadline(request.timeout);
    const auto outgoing = networkRequest(request, accept);
    auto [answer, resendable] = co_await attempt(network, request, outgoing);
    const auto left = std::chrono::milliseconds(deadline.remainingTime());
    if (!resendable || left.count() <= 0)
        co_return answer;
    request.timeout = left;
    // Over HTTP/1.1, which Qt never carries on its HTTP/2 connection: that
    // one may be going away, and Qt 6.4 queues new streams on it.
    auto again = outgoing;
    again.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto second = co_await attempt(std::move(network), std::move(request), again);
    co_return std::move(second.first);
}

QCoro::Task<Result<HttpTransport::Answer>> Network::send(
    QPointer<Network> network, HttpTransport::Request request)
{
    if (const auto refused = HttpTransport::refusal(request.url); !refused.isEmpty())
        co_return ClientError::transport(refused);
    if (!isSendableToken(request.token))
        co_return ClientError::transport(unsendableTokenText());
    auto accept = QByteArrayLiteral("application/json");
    co_return co_await exchange(std::move(network), std::move(request), std::move(accept));
}

QCoro::Task<Result<HttpTransport::Answer>> Network::fetch(QPointer<Network> network, QUrl url,
    qint64 maxBytes, std::chrono::milliseconds timeout, std::shared_ptr<Cancellation> cancellation)
{
    if (const auto refused = HttpTransport::refusal(url, false); !refused.isEmpty())
        co_return ClientError::transport(refused);
    HttpTransport::Request request;
    request.url = std::move(url);
    request.maxBytes = maxBytes;
    request.timeout = timeout;
    request.cancellation = std::move(cancellation);
    auto accept = QByteArrayLiteral("*/*");
    co_return co_await exchange(std::move(network), std::move(request), std::move(accept));
}

} // namespace Tallyglass
