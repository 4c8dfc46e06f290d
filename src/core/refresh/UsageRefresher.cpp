#include "UsageRefresher.h"

#include "CloudflareClient.h"
#include "SharedStore.h"
#include "TokenStore.h"
#include "UsageSettings.h"

namespace Tallyglass {

QJsonObject UsageRefresher::Result::toJson() const
{
    QJsonObject json { { QStringLiteral("fetched"), fetched } };
    if (snapshot)
        json.insert(QStringLiteral("snapshot"), snapshot->toJson());
    if (problem)
        json.insert(QStringLiteral("problem"), *problem);
    return json;
}

QCoro::Task<UsageRefresher::Result> UsageRefresher::refresh(double minimumAge)
{
    co_return co_await refresh(minimumAge, Options {});
}

QCoro::Task<UsageRefresher::Result> UsageRefresher::refresh(double minimumAge, Options options)
{
    UsageSettings settings;
    if (options.settings)
        settings = *options.settings;
    else
        settings = co_await UsageSettings::load();
    if (!settings.isConfigured()) {
        // A keyring that could not be asked is a problem, not a missing connection.
        if (settings.tokenUnavailable())
            co_return Result { std::nullopt, TokenStore::problemOf(settings.loadedToken.read),
                false };
        co_return Result {};
    }

    auto current = SharedStore::loadSnapshot();
    if (current && current->source != settings.scopeKey())
        current.reset();
    const auto now = options.clock();
    if (current && double(current->fetchedAt.msecsTo(now)) / 1000.0 < minimumAge)
        co_return Result { current, std::nullopt, false };

    CloudflareClient client(settings);
    client.setTimeout(options.requestTimeout);
    const auto fetched = co_await CloudflareClient::fetchUsage(client, now);
    if (!fetched)
        co_return Result { current, fetched.error().message(), false };
    if (!options.settings)
        SharedStore::saveSnapshot(*fetched);
    co_return Result { *fetched, std::nullopt, true };
}

} // namespace Tallyglass
