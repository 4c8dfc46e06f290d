#include "HttpTransport.h"

#include "NetworkManagers.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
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
    result.setRawHeader("Authorization", "Bearer " + request.token.toUtf8());
    if (request.method == HttpTransport::Request::Method::Post)
        result.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    result.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setTransferTimeout(int(request.timeout.count()));
    return result;
}

// Stops the reply as soon as it announces or delivers more than the cap.
void capAnswerSize(QNetworkReply *reply, qint64 maxBytes, std::shared_ptr<bool> tooLarge)
{
    if (maxBytes <= 0)
        return;
    auto check = [reply, maxBytes, tooLarge] {
        const auto announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > maxBytes
            || (announced.isValid() && announced.toLongLong() > maxBytes)) {
            *tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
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

Result<HttpTransport::Answer> answerOf(
    QNetworkReply *reply, bool tooLarge, qint64 maxBytes, bool cancelled)
{
    if (tooLarge) {
        return ClientError::transport(
            QStringLiteral("The answer from Cloudflare is larger than %1.")
                .arg(sizeText(maxBytes)));
    }
    const auto error = reply->error();
    if (error == QNetworkReply::OperationCanceledError) {
        if (cancelled)
            return ClientError::transport(cancelledText());
        // Otherwise it is the transfer time-out, which Qt describes only as
        // "Operation canceled".
        return ClientError::transport(QStringLiteral("The request to Cloudflare timed out."));
    }
    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isNetworkFailure(error) || !status.isValid())
        return ClientError::transport(oneLine(reply->errorString()));
    return HttpTransport::Answer { status.toInt(), reply->readAll() };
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

    const auto aborts = NetworkManagers::abortGeneration();
    auto *manager = NetworkManagers::next();
    const auto outgoing = networkRequest(request);
    QPointer<QNetworkReply> reply = request.method == Request::Method::Post
        ? manager->post(outgoing, request.body)
        : manager->get(outgoing);
    auto tooLarge = std::make_shared<bool>(false);
    capAnswerSize(reply, request.maxBytes, tooLarge);
    if (!reply->isFinished())
        co_await qCoro(reply.data(), &QNetworkReply::finished);
    if (!reply) // the thread's managers went away first
        co_return ClientError::transport(cancelledText());
    auto answer = answerOf(
        reply, *tooLarge, request.maxBytes, NetworkManagers::abortGeneration() != aborts);
    reply->deleteLater();
    co_return answer;
}

} // namespace Tallyglass
