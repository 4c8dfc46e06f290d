#include "HttpTransport.h"

#include "HttpExchange.h"
#include "NetworkManagers.h"
#include "TokenCheck.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QPointer>

namespace Tallyglass {

namespace {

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

QCoro::Task<Result<HttpTransport::Answer>> exchange(
    HttpTransport::Request request, QByteArray accept)
{
    QPointer<HttpExchange> exchange
        = new HttpExchange(std::move(request), std::move(accept), NetworkManagers::owner());
    exchange->start();
    if (!exchange->isFinished())
        co_await qCoro(exchange.data(), &HttpExchange::finished);
    if (!exchange) // the thread's connections went away first
        co_return ClientError::transport(
            QStringLiteral("The request to Cloudflare was cancelled."));
    auto answer = exchange->result();
    exchange->deleteLater();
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
    auto accept = QByteArrayLiteral("application/json");
    co_return co_await exchange(std::move(request), std::move(accept));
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
    auto accept = QByteArrayLiteral("*/*");
    co_return co_await exchange(std::move(request), std::move(accept));
}

} // namespace Tallyglass
