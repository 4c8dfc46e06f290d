#include "HttpTransport.h"

#include "NetworkManagers.h"
#include "TokenCheck.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace Tallyglass {

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    if (bytes >= mebibyte && bytes % mebibyte == 0)
        return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QNetworkRequest networkRequest(const HttpTransport::Request &request)
{
    QNetworkRequest result(request.url);
    if (!request.token.isEmpty())
        result.setRawHeader("Authorization", "Bearer " + request.token.toUtf8());
    if (request.method == HttpTransport::Request::Method::Post)
        result.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    result.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return result;
}

// The answer as it arrives, and why it was stopped, if it was.
struct Reading
{
    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;
};

// Qt keeps at most this much of an answer unread; the rest waits in the socket.
constexpr qint64 readChunkBytes = 64 * 1024;

// Takes the answer's bytes as they come, so that no more than the cap plus one
// chunk is ever held, and stops the reply the moment it announces or delivers
// more than the cap.
void collectBody(QNetworkReply *reply, qint64 maxBytes, std::shared_ptr<Reading> reading)
{
    // Qt's HTTP thread stops reading its socket only when told the buffer
    // size while the exchange is under way; told only before, it buffers the
    // answer without end. So it is told again as soon as the request is out
    // and once more when the answer begins.
    reply->setReadBufferSize(readChunkBytes);
    auto take = [reply, maxBytes, reading] {
        const auto room = maxBytes - reading->body.size();
        if (maxBytes > 0 && reply->bytesAvailable() > room) {
            reading->tooLarge = true;
            reply->abort();
            return;
        }
        reading->body += reply->readAll();
    };
    auto checkAnnounced = [reply, maxBytes, reading] {
        reply->setReadBufferSize(readChunkBytes);
        const auto announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (maxBytes > 0 && announced.isValid() && announced.toLongLong() > maxBytes) {
            reading->tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::requestSent, reply,
        [reply] { reply->setReadBufferSize(readChunkBytes); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkAnnounced);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
}

// One deadline from sending to the last byte: an answer that trickles in does
// not hold the request open any longer than one that does not come at all.
void startDeadline(
    QNetworkReply *reply, std::chrono::milliseconds timeout, std::shared_ptr<Reading> reading)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, reading] {
        reading->timedOut = true;
        reply->abort();
    });
    timer->start(timeout);
}

bool isNetworkFailure(QNetworkReply::NetworkError error)
{
    // Qt numbers network-layer failures below 100 and proxy failures below
    // 200; most others describe HTTP statuses, which the caller judges itself.
    return (error != QNetworkReply::NoError && int(error) < 200)
        || error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

const QString cancelledText()
{
    return QStringLiteral("The request to Cloudflare was cancelled.");
}

QString mediaType(const QNetworkReply *reply)
{
    const auto value = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return value.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

Result<HttpTransport::Answer> answerOf(QNetworkReply *reply, Reading reading, qint64 maxBytes)
{
    if (reading.tooLarge) {
        return ClientError::transport(
            QStringLiteral("The answer from Cloudflare is larger than %1.")
                .arg(sizeText(maxBytes)));
    }
    if (reading.timedOut)
        return ClientError::transport(QStringLiteral("The request to Cloudflare timed out."));
    const auto error = reply->error();
    if (error == QNetworkReply::OperationCanceledError)
        return ClientError::transport(cancelledText());
    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isNetworkFailure(error) || !status.isValid())
        return ClientError::transport(oneLine(reply->errorString()));
    return HttpTransport::Answer { status.toInt(), std::move(reading.body), mediaType(reply) };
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

QCoro::Task<Result<HttpTransport::Answer>> exchange(HttpTransport::Request request)
{
    auto *manager = NetworkManagers::next();
    const auto outgoing = networkRequest(request);
    QPointer<QNetworkReply> reply = request.method == HttpTransport::Request::Method::Post
        ? manager->post(outgoing, request.body)
        : manager->get(outgoing);
    auto reading = std::make_shared<Reading>();
    collectBody(reply, request.maxBytes, reading);
    startDeadline(reply, request.timeout, reading);
    if (!reply->isFinished())
        co_await qCoro(reply.data(), &QNetworkReply::finished);
    if (!reply) // the thread's managers went away first
        co_return ClientError::transport(cancelledText());
    if (!reading->tooLarge && !reading->timedOut && reply->bytesAvailable() > 0)
        reading->body += reply->readAll(); // Qt may finish without a last readyRead
    if (request.maxBytes > 0 && reading->body.size() > request.maxBytes)
        reading->tooLarge = true;
    auto answer = answerOf(reply, std::move(*reading), request.maxBytes);
    reply->deleteLater();
    co_return answer;
}

} // namespace

QString oneLine(const QString &text)
{
    return text.simplified();
}

QString HttpTransport::refusal(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("The Cloudflare API address is not a valid web address.");
    const auto scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme == QLatin1String("http")) {
        if (isLoopbackHost(url.host()))
            return {};
        return QStringLiteral("Refusing to send the API token over plain HTTP to %1.")
            .arg(url.host());
    }
    return QStringLiteral("Refusing to send the API token to %1, which is not an HTTPS address.")
        .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath));
}

QCoro::Task<Result<HttpTransport::Answer>> HttpTransport::send(Request request)
{
    if (const auto refused = refusal(request.url); !refused.isEmpty())
        co_return ClientError::transport(refused);
    if (!isSendableToken(request.token))
        co_return ClientError::transport(unsendableTokenText());
    co_return co_await exchange(std::move(request));
}

QCoro::Task<Result<HttpTransport::Answer>> HttpTransport::fetch(
    QUrl url, qint64 maxBytes, std::chrono::milliseconds timeout)
{
    if (!isLoopbackOrHttps(url))
        co_return ClientError::transport(
            QStringLiteral("Refusing to fetch %1: not an HTTPS address.")
                .arg(url.toDisplayString(
                    QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath)));
    Request request;
    request.url = std::move(url);
    request.maxBytes = maxBytes;
    request.timeout = timeout;
    co_return co_await exchange(std::move(request));
}

} // namespace Tallyglass
