#include "SnapshotPublisher.h"

#include "SharedStore.h"
#include "SnapshotSignal.h"

namespace Tallyglass::SnapshotPublisher {

QCoro::Task<std::optional<StoreError>> save(Storage storage, UsageSnapshot snapshot)
{
    auto value = SettingsSuite::encodeData(snapshot.toJsonBytes());
    auto error = co_await SettingsSuite::writeValue(
        storage.shared, SharedStore::snapshotKey(), std::move(value));
    // Posted even when the write failed: the other side re-reads either way.
    auto name = SharedStore::snapshotChangedName();
    co_await SnapshotSignal::post(std::move(storage.folder), std::move(name));
    co_return error;
}

} // namespace Tallyglass::SnapshotPublisher
