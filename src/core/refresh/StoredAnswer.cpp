/*
 * Tries to answer a refresh from the stored snapshot alone; the result part stays empty when a
 * fetch is needed.
 */
#include "StoredAnswer.h"

#include "SharedStore.h"
#include "TokenPlace.h"

namespace Tallyglass {

StoredAnswer StoredAnswer::read(
    const UsageSettings &settings, double minimumAge, const QDateTime &now)
{
    auto current = SharedStore::loadSnapshot();
    // A snapshot of another scope is dropped before any branch, so none of the answers below can
    // carry it.
    if (current && current->source != settings.scopeKey())
        current.reset();
    if (!settings.isConfigured()) {
        // A keyring that could not be asked is a problem, not a missing connection.
        if (settings.tokenUnavailable())
            return { current,
                RefreshResult {
                    current, TokenPlace::problemOf(settings.loadedToken.read), false } };
        return { current, RefreshResult {} };
    }
    if (current && double(current->fetchedAt.msecsTo(now)) / 1000.0 < minimumAge)
        return { current, RefreshResult { current, std::nullopt, false } };
    return { current, std::nullopt };
}

} // namespace Tallyglass
