#include "UsageRefresher.h"

#include "AccountStore.h"
#include "Cancellation.h"
#include "CloudflareClient.h"
#include "RateLimitWait.h"
#include "RefreshLease.h"
#include "ScopeSnapshots.h"
#include "SnapshotAssembler.h"
#include "SnapshotPublisher.h"
#include "StoredSnapshotCheck.h"

namespace Tallyglass {

namespace {

// What the holder of the lease has that a refresh may wait for beyond its
// requests' own deadline: storing its snapshot.
constexpr std::chrono::seconds storeMargin { 10 };

// The stored snapshot with the shared rate-limit wait, while one runs for
// the account: nothing is sent then, by any program.
std::optional<RefreshResult> duringRateLimit(const Storage &storage, const UsageSettings &settings,
    const std::optional<UsageSnapshot> &current, const QDateTime &now)
{
    const auto left = RateLimitWait::secondsLeft(storage.refresh, settings.accountID, now);
    if (!left)
        return std::nullopt;
    RefreshResult result { current, rateLimitText(*left), false };
    result.rateLimitWait = *left;
    return result;
}

// Makes and stores the snapshot of new readings: the current scope's for
// every program to show, or one of another scope beside it. Shown even when
// it could not be stored; the problem says so.
QCoro::Task<RefreshResult> store(Storage storage, UsageReadings readings, bool otherScope)
{
    auto recorded
        = co_await SnapshotAssembler::assembleStored(storage.history, std::move(readings));
    std::optional<StoreError> error;
    if (otherScope)
        error = co_await ScopeSnapshots::save(storage.scopes, recorded.snapshot);
    else
        error = co_await SnapshotPublisher::save(std::move(storage), recorded.snapshot);
    if (!error)
        error = std::move(recorded.error);
    if (error)
        co_return RefreshResult { std::move(recorded.snapshot), error->message(), false };
    co_return RefreshResult { std::move(recorded.snapshot), std::nullopt, true };
}

QCoro::Task<RefreshResult> fetch(Storage storage, UsageSettings settings,
    std::optional<UsageSnapshot> current, QDateTime now, UsageRefresher::Options options)
{
    CloudflareClient client(options.network, settings);
    client.setTimeout(options.requestTimeout);
    client.setCancellation(options.cancellation);
    auto fetched = co_await CloudflareClient::fetchUsage(client, now);
    if (fetched)
        co_return co_await store(
            std::move(storage), std::move(fetched.value()), options.settings.has_value());
    RefreshResult failed { std::move(current), fetched.error().message(), false };
    if (fetched.error().kind() == ClientError::Kind::RateLimited) {
        failed.rateLimitWait = fetched.error().waitSeconds();
        co_await RateLimitWait::start(
            storage.refresh, settings.accountID, now, *failed.rateLimitWait);
    }
    co_return failed;
}

// What another program's refresh of the same scope ended with, while this
// one waited for its lease.
RefreshResult sharedOutcome(const Storage &storage, const UsageSettings &settings,
    const RefreshLease::Outcome &outcome, const QDateTime &now)
{
    auto current = StoredSnapshotCheck::read(storage, settings, 0, now).current;
    if (auto limited = duringRateLimit(storage, settings, current, now))
        return *limited;
    return RefreshResult { std::move(current), outcome.problem, false };
}

} // namespace

QCoro::Task<UsageRefresher::Result> UsageRefresher::refresh(
    Storage storage, double minimumAge, Options options)
{
    UsageSettings settings;
    if (options.settings) {
        settings = *options.settings;
    } else {
        settings = co_await AccountStore::load(storage.shared);
        if (settings.stored != UsageSettings::Stored::Fine)
            co_return Result { std::nullopt, settings.storedProblem, false };
    }
    const auto now = options.clock();
    auto stored = StoredSnapshotCheck::read(storage, settings, minimumAge, now);
    if (stored.result)
        co_return std::move(*stored.result);
    if (auto limited = duringRateLimit(storage, settings, stored.current, now))
        co_return std::move(*limited);

    const auto scope = settings.scopeKey();
    const auto before = RefreshLease::lastOutcome(storage.refresh, scope);
    const auto cancellation = options.cancellation;
    std::function<bool()> cancelled
        = [cancellation] { return cancellation && cancellation->isCancelled(); };
    const auto lease = co_await RefreshLease::take(
        storage, scope, options.requestTimeout + storeMargin, cancelled);
    if (cancelled())
        co_return Result { std::move(stored.current), ClientError::cancelled().message(), false };
    if (lease->waited()) {
        const auto after = RefreshLease::lastOutcome(storage.refresh, scope);
        if (after.mark != before.mark)
            co_return sharedOutcome(storage, settings, after, now);
    }
    auto result = co_await fetch(storage, settings, std::move(stored.current), now, options);
    if (lease->held())
        co_await RefreshLease::noteOutcome(storage.refresh, scope, result.problem);
    co_return result;
}

} // namespace Tallyglass
