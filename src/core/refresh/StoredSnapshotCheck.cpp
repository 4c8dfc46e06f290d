#include "StoredSnapshotCheck.h"

#include "ScopeSnapshots.h"
#include "SharedStore.h"
#include "TokenPlace.h"

namespace Tallyglass {

namespace {

// The scope's latest stored snapshot: the current scope's, or one kept for
// another scope, whichever was fetched last.
std::optional<UsageSnapshot> latestOf(const Storage &storage, const QString &scope)
{
    auto current = SharedStore::loadSnapshot(storage.shared);
    if (current && current->source != scope)
        current.reset();
    auto other = ScopeSnapshots::load(storage.scopes, scope);
    if (other && (!current || other->fetchedAt > current->fetchedAt))
        return other;
    return current;
}

} // namespace

bool StoredSnapshotCheck::isFresh(
    const UsageSnapshot &snapshot, double minimumAge, const QDateTime &now)
{
    // A snapshot from the future means the clock was set back since: its age
    // is unknown, so it is never fresh.
    const double age = double(snapshot.fetchedAt.msecsTo(now)) / 1000.0;
    return age >= 0 && age < minimumAge;
}

StoredSnapshotCheck StoredSnapshotCheck::read(
    const Storage &storage, const UsageSettings &settings, double minimumAge, const QDateTime &now)
{
    auto current = latestOf(storage, settings.scopeKey());
    if (!settings.isConfigured()) {
        // A keyring that could not be asked is a problem, not a missing connection.
        if (settings.tokenUnavailable())
            return { current,
                RefreshResult {
                    current, TokenPlace::problemOf(settings.loadedToken.read), false } };
        return { current, RefreshResult {} };
    }
    if (current && isFresh(*current, minimumAge, now))
        return { current, RefreshResult { current, std::nullopt, false } };
    return { current, std::nullopt };
}

} // namespace Tallyglass
