#pragma once

#include "RefreshResult.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QDateTime>
#include <optional>

namespace Tallyglass {

// The stored snapshot checked before any fetch, for settings with their
// token: the snapshot, and the whole answer when no fetch is needed.
struct StoredSnapshotCheck
{
    // The latest stored snapshot of the settings' scope (the current one's,
    // or one kept for another scope, see ScopeSnapshots).
    std::optional<UsageSnapshot> current;
    // The whole answer when no fetch is needed: nothing connected, a token
    // that could not be read (with current), or current when it is fresh
    // (isFresh). Nothing when a fetch is needed.
    std::optional<RefreshResult> result;

    // The stored snapshot read now from storage, judged for the settings at now. The
    // scope key needs no token: with the keyring locked the stored data of
    // the current scope is still shown, beside the problem.
    static StoredSnapshotCheck read(const Storage &storage, const UsageSettings &settings,
        double minimumAge, const QDateTime &now);

    // Fetched at most minimumAge seconds before now, and not after it.
    static bool isFresh(const UsageSnapshot &snapshot, double minimumAge, const QDateTime &now);
};

} // namespace Tallyglass
