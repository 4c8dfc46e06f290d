/*
 * Makes the entries a widget draws, either at once from what is stored or after a refresh.
 * timeline() and a non-preview snapshot() both go through makeEntry(), which lets UsageRefresher
 * decide on a fetch and then adds the account and refresh count.
 */
#include "UsageProvider.h"

#include "SampleSnapshot.h"
#include "SharedStore.h"
#include "UsageRefresher.h"
#include "UsageSettings.h"

namespace Tallyglass {

UsageEntry UsageProvider::placeholder(const Clock &clock)
{
    // The values follow the field order of UsageEntry; the final true marks the placeholder.
    return UsageEntry { clock(), std::nullopt, {}, {}, 0, true };
}

UsageEntry UsageProvider::sample(const Clock &clock)
{
    return UsageEntry { clock(), sampleSnapshot(), {}, {}, 0 };
}

std::optional<UsageEntry> UsageProvider::storedEntry(const Storage &storage, const Clock &clock)
{
    const auto settings = UsageSettings::loadDocument(storage.shared);
    if (settings.accountID.isEmpty())
        return std::nullopt;
    auto stored = SharedStore::loadSnapshot(storage.shared);
    // A snapshot stored under another scope does not belong to the current settings and counts as
    // none.
    if (!stored || stored->source != settings.scopeKey())
        return std::nullopt;
    // The entry is dated now, not when its snapshot was fetched.
    return UsageEntry { clock(), std::move(stored), {}, settings.accountID, refreshCount(storage) };
}

UsageEntry UsageProvider::firstEntry(const Storage &storage, const Clock &clock)
{
    auto stored = storedEntry(storage, clock);
    return stored ? std::move(*stored) : placeholder(clock);
}

QCoro::Task<UsageEntry> UsageProvider::snapshot(
    QPointer<Network> network, Storage storage, bool preview, Clock clock)
{
    if (preview)
        co_return sample(clock);
    co_return co_await makeEntry(std::move(network), std::move(storage), std::move(clock));
}

QCoro::Task<UsageTimeline> UsageProvider::timeline(
    QPointer<Network> network, Storage storage, Clock clock)
{
    auto entry = co_await makeEntry(std::move(network), std::move(storage), std::move(clock));
    // Read before the entry is moved from below. An entry made at 10:00:00 asks for a reload at
    // 10:15:00.
    const auto reloadAfter = entry.date.addSecs(reloadInterval.count());
    co_return UsageTimeline { { std::move(entry) }, reloadAfter };
}

QCoro::Task<UsageEntry> UsageProvider::makeEntry(
    QPointer<Network> network, Storage storage, Clock clock)
{
    UsageRefresher::Options options;
    options.network = std::move(network);
    // Copied, not moved, because clock() is called again after the refresh to date the entry.
    options.clock = clock;
    // A snapshot fetched now is about 900 s old at the next reload, past the 840 s minimum, so it
    // does not hold back that fetch.
    auto result = co_await UsageRefresher::refresh(storage, minimumAge, options);
    // Only the account ID is wanted here: the document, without a second
    // reading of the token.
    const auto settings = UsageSettings::loadDocument(storage.shared);
    co_return UsageEntry { clock(), std::move(result.snapshot), std::move(result.problem),
        settings.accountID, refreshCount(storage) };
}

int UsageProvider::refreshCount(const Storage &storage)
{
    return storage.shared.value(SharedStore::widgetRefreshCountKey()).toInt(0);
}

} // namespace Tallyglass
