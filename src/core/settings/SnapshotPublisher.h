#pragma once

#include "Storage.h"
#include "StoreError.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <optional>

namespace Tallyglass::SnapshotPublisher {

// Writes the stored snapshot (SharedStore::snapshotKey()) in the storage's
// shared suite and posts SharedStore::snapshotChangedName() in its folder
// with SnapshotSignal. A failed write is
// reported, the stored snapshot is then the earlier one, and the signal is
// posted all the same. Never blocks the event loop.
QCoro::Task<std::optional<StoreError>> save(Storage storage, UsageSnapshot snapshot);

} // namespace Tallyglass::SnapshotPublisher
