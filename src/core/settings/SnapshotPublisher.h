#pragma once

#include "StoreError.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <optional>

namespace Tallyglass::SnapshotPublisher {

// Writes the stored snapshot (SharedStore::snapshotKey()) and posts
// SharedStore::snapshotChangedName() with SnapshotSignal. A failed write is
// reported, the stored snapshot is then the earlier one, and the signal is
// posted all the same. Never blocks the event loop.
QCoro::Task<std::optional<StoreError>> save(UsageSnapshot snapshot);

} // namespace Tallyglass::SnapshotPublisher
