/*
 * Runs a refresh as a chain of steps, from settings to stored answer to network to storage, and
 * returns as soon as one settles the outcome. A single clock reading serves both the freshness
 * check and the fetch.
 */
#include "UsageRefresher.h"

#include "AccountStore.h"
#include "CloudflareClient.h"
#include "DailyHistory.h"
#include "SnapshotPublisher.h"
#include "StoredAnswer.h"

namespace Tallyglass {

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
        settings = co_await AccountStore::load();
        if (settings.stored != UsageSettings::Stored::Fine)
            co_return Result { std::nullopt, settings.storedProblem, false };
    }
    const auto now = options.clock();
    const auto stored = StoredAnswer::read(settings, minimumAge, now);
    if (stored.result)
        co_return *stored.result;
    const auto &current = stored.current;

    CloudflareClient client(settings);
    client.setTimeout(options.requestTimeout);
    const auto fetched = co_await CloudflareClient::fetchUsage(client, now);
    if (!fetched) {
        // The stored snapshot, if there is one, accompanies the problem, so a failed fetch does
        // not blank the display.
        Result failed { current, fetched.error().message(), false };
        if (fetched.error().kind() == ClientError::Kind::RateLimited)
            failed.rateLimitWait = fetched.error().waitSeconds();
        co_return failed;
    }
    if (options.settings)
        co_return Result { *fetched, std::nullopt, true };
    // Shown even when it could not be stored; the problem says so.
    auto recorded = co_await DailyHistory::record(*fetched);
    // Must follow record, because what is saved is the snapshot that record returned, not the bare
    // fetched one.
    auto error = co_await SnapshotPublisher::save(recorded.snapshot);
    // A failed save takes precedence; the history's error is reported only when the save
    // succeeded.
    if (!error)
        error = std::move(recorded.error);
    if (error)
        co_return Result { recorded.snapshot, error->message(), false };
    co_return Result { recorded.snapshot, std::nullopt, true };
}

} // namespace Tallyglass
