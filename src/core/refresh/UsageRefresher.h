#pragma once

#include "Clock.h"
#include "RefreshResult.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

namespace Tallyglass {

// The one refresh pipeline: from the stored settings to a stored snapshot.
// Every deliverable runs it; it keeps no state of its own.
class UsageRefresher
{
public:
    using Result = RefreshResult;

    // What a refresh may be given besides the minimum age (tests shorten the time-out).
    struct Options
    {
        Clock clock = systemClock();
        std::chrono::milliseconds requestTimeout { 20000 };
        // Settings for this refresh only, token included, instead of the
        // stored ones: a stored snapshot of their scope is used, and a
        // fetched one is kept beside the current scope's (ScopeSnapshots),
        // never in its place.
        std::optional<UsageSettings> settings;
    };

    // Reads and writes the files of storage. Never fails: every failure ends in problem. A stored
    // snapshot of the current scope younger than minimumAge seconds is returned without a fetch.
    // Damaged or unreadable stored settings are a problem of their own; a
    // token that cannot be read comes with the current scope's stored
    // snapshot; a new snapshot that could not be stored is returned (not
    // fetched) with the write's failure as problem. New readings become the
    // snapshot in one place (SnapshotAssembler): limits and costs, then the
    // days DailyHistory keeps for the scope, then the projection. Cloudflare's rate limit
    // keeps the stored snapshot and gives the wait it asked for, which every
    // program then honours (RateLimitWait) without sending anything. One
    // refresh of a scope runs at a time across programs (RefreshLease): one
    // that waited for another's uses what that one stored.
    static QCoro::Task<Result> refresh(Storage storage, double minimumAge);
    static QCoro::Task<Result> refresh(Storage storage, double minimumAge, Options options);
};

} // namespace Tallyglass
