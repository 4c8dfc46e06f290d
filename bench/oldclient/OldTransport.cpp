/*
 * Runs an exchange as a coroutine: send() starts it, waits for finished() and hands back its
 * result.
 */
#include "OldTransport.h"

#include "OldHttpExchange.h"
#include "OldNetworkManagers.h"

#include <QCoroSignal>
#include <QPointer>

namespace Tallyglass::OldClient {

QCoro::Task<Result<HttpTransport::Answer>> send(HttpTransport::Request request)
{
    QPointer<HttpExchange> exchange = new HttpExchange(
        std::move(request), QByteArrayLiteral("application/json"), NetworkManagers::owner());
    exchange->start();
    // start() may already have finished the exchange; waiting then would miss the signal.
    if (!exchange->isFinished())
        co_await qCoro(exchange.data(), &HttpExchange::finished);
    // The thread's set owns the exchange and may have been deleted during the wait.
    if (!exchange)
        co_return ClientError::transport(
            QStringLiteral("The request to Cloudflare was cancelled."));
    auto answer = exchange->result();
    exchange->deleteLater();
    co_return answer;
}

void closeConnections()
{
    NetworkManagers::releaseThreadSet();
}

} // namespace Tallyglass::OldClient
