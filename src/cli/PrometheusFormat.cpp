#include "MetricsExposition.h"
#include "StatusFormat.h"

namespace Tallyglass::Cli {

QString prometheusStatus(const RefreshResult &result, const StatusContext &context)
{
    AccountReading reading { context.accountID, context.accountName, context.workerScript,
        context.plan, result, std::nullopt, std::nullopt, std::nullopt };
    if (result.rateLimitWait)
        reading.rateLimitedUntil = context.now.addSecs(*result.rateLimitWait);
    Exposition exposition;
    addAccountSeries(exposition, reading);
    return QString::fromUtf8(exposition.text(Exposition::Format::Text));
}

} // namespace Tallyglass::Cli
