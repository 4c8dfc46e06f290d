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
    if (options.settings) {
        settings = *options.settings;
    } else {
        settings = co_await UsageSettings::load();
        if (settings.stored != UsageSettings::Stored::Fine)
            co_return Result { std::nullopt, settings.storedProblem, false };
    }
    // The scope key needs no token: with the keyring locked the stored data
    // of the current scope is still shown, beside the problem.
    auto current = SharedStore::loadSnapshot();
    if (current && current->source != settings.scopeKey())
        current.reset();
    if (!settings.isConfigured()) {
        // A keyring that could not be asked is a problem, not a missing connection.
        if (settings.tokenUnavailable())
            co_return Result { current, TokenStore::problemOf(settings.loadedToken.read), false };
        co_return Result {};
    }

    const auto now = options.clock();
    if (current && double(current->fetchedAt.msecsTo(now)) / 1000.0 < minimumAge)
        co_return Result { current, std::nullopt, false };

    CloudflareClient client(settings);
    client.setTimeout(options.requestTimeout);
    const auto fetched = co_await CloudflareClient::fetchUsage(client, now);
    if (!fetched)
        co_return Result { current, fetched.error().message(), false };
    if (options.settings)
        co_return Result { *fetched, std::nullopt, true };
    // Shown even when it could not be stored; the problem says so.
    const auto error = co_await SharedStore::saveSnapshot(fetched.value());
    if (error)
        co_return Result { *fetched, error->message(), false };
    co_return Result { *fetched, std::nullopt, true };
}

} // namespace Tallyglass
