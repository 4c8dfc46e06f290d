#pragma once

#include "Clock.h"
#include "Network.h"
#include "RefreshResult.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace Tallyglass {

class Cancellation;

// The one refresh pipeline: from the stored settings to a stored snapshot.
// Every deliverable runs it; it keeps no state of its own.
class UsageRefresher
{
public:
    using Result = RefreshResult;

    // What a refresh may be given besides the minimum age (tests shorten the time-out).
    struct Options
    {
        // The program's network; without one nothing is fetched (the refresh
        // ends as cancelled).
        QPointer<Network> network;
        // The caller's handle: cancelled, the refresh stops waiting for the
        // lease and its requests end; it then stores nothing.
        std::shared_ptr<Cancellation> cancellation = {};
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
    static QCoro::Task<Result> refresh(Storage storage, double minimumAge, Options options);
};

} // namespace Tallyglass
