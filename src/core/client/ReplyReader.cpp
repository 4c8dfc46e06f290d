#include "ReplyReader.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <optional>

namespace Tallyglass {

namespace {

QString sizeText(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    if (bytes >= mebibyte && bytes % mebibyte == 0)
        return QCoreApplication::translate("ReplyReader", "%1 MiB").arg(bytes / mebibyte);
    return QCoreApplication::translate("ReplyReader", "%1 bytes").arg(bytes);
}

QString mediaType(const QNetworkReply *reply)
{
    const auto value = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return value.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// The proxy the system gives for url, if any. The manager takes the first.
std::optional<QNetworkProxy> proxyFor(const QUrl &url)
{
    const auto proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    if (proxies.isEmpty() || proxies.first().type() == QNetworkProxy::NoProxy
        || proxies.first().type() == QNetworkProxy::DefaultProxy)
        return std::nullopt;
    return proxies.first();
}

bool usesProxy(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && proxyFor(url).has_value();
}

// "The proxy at host:port".
QString theProxy(const QUrl &url)
{
    const auto proxy = proxyFor(url);
    if (!proxy)
        return QCoreApplication::translate("ReplyReader", "The proxy");
    auto host = proxy->hostName();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QCoreApplication::translate("ReplyReader", "The proxy at %1:%2")
        .arg(host, QString::number(proxy->port()));
}

// One of the sentences below about the proxy, whose %1 is "The proxy" or
// "The proxy at host:port".
QString proxySentence(const char *sentence, const QUrl &url)
{
    return QCoreApplication::translate("ReplyReader", sentence).arg(theProxy(url));
}

QString cannotReachCloudflare(const QUrl &url)
{
    return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 could not reach Cloudflare."), url);
}

// What a failure of a request through a proxy says, or empty when the failure
// is not the proxy's. Through a proxy, the client connects to nothing else:
// a connection that fails is the proxy's.
QString proxyFailure(QNetworkReply::NetworkError error, const QString &text, const QUrl &url)
{
    switch (error) {
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 asks for a sign-in."), url);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 could not be reached."), url);
    // Qt's answers to a CONNECT that the proxy refused with 503 or 404: the
    // proxy itself was reached (a proxy that refuses the connection is
    // "Proxy connection refused").
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
        if (usesProxy(url))
            return cannotReachCloudflare(url);
        return {};
    case QNetworkReply::TimeoutError:
        if (usesProxy(url))
            return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 could not be reached."), url);
        return {};
    case QNetworkReply::UnknownNetworkError:
        if (!usesProxy(url))
            return {};
        // Qt 6.4's words for any other refusal of CONNECT, 502 among them.
        if (text == QLatin1String("Error communicating with HTTP proxy"))
            return cannotReachCloudflare(url);
        return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 could not be reached."), url);
    case QNetworkReply::ProxyConnectionClosedError:
        return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 closed the connection."), url);
    case QNetworkReply::UnknownProxyError:
        return proxySentence(QT_TRANSLATE_NOOP("ReplyReader", "%1 failed."), url);
    default:
        return {};
    }
}

// Whether Qt stopped decompressing the answer because it inflated past the
// safety threshold (the cap) rather than because it was corrupt. Qt 6.4
// gives that failure no detail; later versions name the threshold.
bool isDecompressionStop(
    QNetworkReply::NetworkError error, const QString &text, const QNetworkReply *reply)
{
    if (error != QNetworkReply::UnknownContentError || !reply->hasRawHeader("Content-Encoding"))
        return false;
    return text.endsWith(QLatin1Char(':')) || text.contains(QLatin1String("SafetyCheckThreshold"));
}

// Qt numbers network-layer failures below 100 and proxy failures below 200;
// most others describe HTTP statuses, which the caller judges itself.
bool isNetworkFailure(QNetworkReply::NetworkError error)
{
    return (error != QNetworkReply::NoError && int(error) < 200)
        || error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

// An HTTP/2 stream the server never processed: one past the last stream its
// GOAWAY names (Qt: ContentReSendError), or one it reset with REFUSED_STREAM,
// which Qt 6.4 reports only as a ProtocolFailure with its own untranslated
// sentence.
bool isUnprocessed(QNetworkReply::NetworkError error, const QString &text)
{
    return error == QNetworkReply::ContentReSendError
        || (error == QNetworkReply::ProtocolFailure
            && text == QLatin1String("Server refused a stream"));
}

// Over HTTP/1.1 Qt itself sends a request again when its kept-alive
// connection closed before the answer; over HTTP/2 it does not. Qt tells
// which was used only once an answer began, so this goes by the scheme: only
// HTTPS is offered HTTP/2.
bool mayBeHttp2(const QNetworkReply *reply)
{
    return reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

ReplyReader::ReplyReader(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds timeout,
    QObject *parent, std::shared_ptr<AnswerBudget> budget)
    : QObject(parent)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
    , m_budget(std::move(budget))
{
    if (m_budget)
        connect(
            m_budget.get(), &AnswerBudget::exhausted, this, [this] { finish(tooLargeInAll()); });
    // Qt's HTTP thread stops reading its socket only when told the buffer
    // size while the exchange is under way; told only before, it buffers the
    // answer without end. So it is told again as soon as the request is out
    // and once more when the answer begins.
    reply->setReadBufferSize(readChunkBytes);
    connect(reply, &QNetworkReply::requestSent, this,
        [this] { m_reply->setReadBufferSize(readChunkBytes); });
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyReader::checkAnnounced);
    connect(reply, &QIODevice::readyRead, this, &ReplyReader::take);
    connect(reply, &QNetworkReply::finished, this, &ReplyReader::conclude);
    connect(reply, &QNetworkReply::errorOccurred, this, &ReplyReader::failed);
    // One deadline from sending to the last byte: an answer that trickles in
    // does not hold the request open any longer than one that never comes.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        finish(ClientError::transport(
            QCoreApplication::translate("ReplyReader", "The request to Cloudflare timed out.")));
    });
    m_deadline.start(timeout);
    if (reply->isFinished())
        conclude();
}

void ReplyReader::abort()
{
    finish(ClientError::cancelled());
}

void ReplyReader::checkAnnounced()
{
    if (isFinished() || !m_reply)
        return;
    m_answerBegan = true;
    m_reply->setReadBufferSize(readChunkBytes);
    // Qt drops the Content-Length of an answer it decompresses and keeps it
    // as an attribute.
    auto announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (!announced.isValid())
        announced = m_reply->attribute(QNetworkRequest::OriginalContentLengthAttribute);
    if (m_maxBytes > 0 && announced.isValid() && announced.toLongLong() > m_maxBytes)
        finish(tooLarge());
}

void ReplyReader::take()
{
    if (isFinished() || !m_reply)
        return;
    const auto available = m_reply->bytesAvailable();
    if (m_maxBytes > 0 && available > m_maxBytes - m_bodyBytes) {
        finish(tooLarge());
        return;
    }
    if (available <= 0)
        return;
    m_answerBegan = true;
    if (m_budget && !m_budget->take(available)) {
        finish(tooLargeInAll());
        return;
    }
    m_pieces.append(m_reply->read(available));
    m_bodyBytes += m_pieces.constLast().size();
}

void ReplyReader::conclude()
{
    if (isFinished() || !m_reply)
        return;
    take(); // Qt may finish without a last readyRead
    if (isFinished())
        return;
    const auto error = m_reply->error();
    const auto status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isNetworkFailure(error) || !status.isValid()
        || (error != QNetworkReply::NoError && status.toInt() < 400)) {
        finish(failure());
        return;
    }
    finish(answer());
}

void ReplyReader::failed(QNetworkReply::NetworkError error)
{
    if (isFinished() || !m_reply)
        return;
    // Qt reports statuses of 400 and above as errors too: those are answers,
    // read to their end. Any other error ends the request now: Qt does not
    // always finish a reply whose decompression it stopped.
    const auto status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!isNetworkFailure(error) && status.isValid() && status.toInt() >= 400)
        return;
    finish(failure());
}

Result<HttpTransport::Answer> ReplyReader::tooLarge() const
{
    if (m_budget)
        m_budget->exhaust();
    return ClientError::transport(
        QCoreApplication::translate("ReplyReader", "The answer from Cloudflare is larger than %1.")
            .arg(sizeText(m_maxBytes)));
}

Result<HttpTransport::Answer> ReplyReader::tooLargeInAll() const
{
    return ClientError::transport(QCoreApplication::translate(
        "ReplyReader", "The answers from Cloudflare are larger than %1 in all.")
                                      .arg(sizeText(m_budget ? m_budget->total() : m_maxBytes)));
}

Result<HttpTransport::Answer> ReplyReader::failure()
{
    const auto error = m_reply->error();
    m_neverProcessed = isUnprocessed(error, m_reply->errorString())
        || (error == QNetworkReply::RemoteHostClosedError && !m_answerBegan
            && !m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
            && mayBeHttp2(m_reply));
    const auto text = oneLine(m_reply->errorString());
    if (isDecompressionStop(error, text, m_reply))
        return tooLarge();
    if (const auto proxy = proxyFailure(error, text, m_reply->url()); !proxy.isEmpty())
        return ClientError::transport(proxy);
    if (error == QNetworkReply::OperationCanceledError)
        return ClientError::cancelled();
    return ClientError::transport(text);
}

HttpTransport::Answer ReplyReader::answer()
{
    HttpTransport::Answer answer;
    answer.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = mediaType(m_reply);
    answer.retryAfter = m_reply->rawHeader("Retry-After");
    if (m_pieces.size() == 1) {
        answer.body = m_pieces.takeFirst();
    } else {
        answer.body.reserve(m_bodyBytes);
        for (const auto &piece : std::as_const(m_pieces))
            answer.body += piece;
        m_pieces.clear();
    }
    return answer;
}

void ReplyReader::finish(Result<HttpTransport::Answer> result)
{
    if (isFinished())
        return;
    m_result = std::move(result);
    m_pieces.clear();
    if (m_budget) {
        m_budget->disconnect(this);
        m_budget->giveBack(m_bodyBytes);
        m_budget.reset();
    }
    m_deadline.stop();
    if (auto *reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        // A reply that failed already is ending by itself; aborting it too
        // makes Qt warn of a second error.
        if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
    }
    Q_EMIT finished();
}

} // namespace Tallyglass
