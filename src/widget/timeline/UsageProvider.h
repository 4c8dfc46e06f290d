#pragma once

#include "Clock.h"
#include "Storage.h"
#include "UsageEntry.h"

#include <QCoroTask>
#include <QPointer>
#include <chrono>
#include <optional>

namespace Tallyglass {

class Network;

// Answers a widget host: placeholders, snapshots and timelines of UsageEntry,
// each built afresh from the files shared with the app (storage). A refresh
// goes through network, the host program's.
class UsageProvider
{
public:
    // A timeline asks to be reloaded so long after it was made.
    static constexpr std::chrono::seconds reloadInterval { 900 };
    // A shared snapshot younger than this is used without a fetch, so the app
    // and the widget, both on 900 s loops, serve each other.
    static constexpr double minimumAge = 840;

    // An entry drawn as a placeholder: no data, nothing made up.
    static UsageEntry placeholder(const Clock &clock = systemClock());
    // The sample data, for previews (the gallery) only.
    static UsageEntry sample(const Clock &clock = systemClock());
    // The stored snapshot of the stored settings' scope, at once and without
    // reading the token or fetching; nothing when there is none.
    static std::optional<UsageEntry> storedEntry(
        const Storage &storage, const Clock &clock = systemClock());
    // What a widget shows before its first entry: storedEntry(), else placeholder().
    static UsageEntry firstEntry(const Storage &storage, const Clock &clock = systemClock());
    // The sample for a preview (the gallery), makeEntry() otherwise.
    static QCoro::Task<UsageEntry> snapshot(
        QPointer<Network> network, Storage storage, bool preview, Clock clock = systemClock());
    // One entry from makeEntry(), to be reloaded reloadInterval after it was made.
    static QCoro::Task<UsageTimeline> timeline(
        QPointer<Network> network, Storage storage, Clock clock = systemClock());
    // Refreshes with minimumAge and describes the result.
    static QCoro::Task<UsageEntry> makeEntry(
        QPointer<Network> network, Storage storage, Clock clock = systemClock());

    // "widgetRefreshCount" of the shared suite; 0 when absent or unreadable.
    static int refreshCount(const Storage &storage);
};

} // namespace Tallyglass
