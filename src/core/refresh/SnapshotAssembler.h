#pragma once

#include "DailyHistory.h"
#include "UsageReadings.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <QJsonObject>

namespace Tallyglass {

// Makes the snapshot of a fetch's readings, in one order: the values with the
// plan's limits, the overage estimate and Cloudflare's billed figures; then
// the days the history keeps merged in; then the projection to the cycle's
// end (Pace::project), which so reads the merged days.
class SnapshotAssembler
{
public:
    // Against a history document, which is updated as DailyHistory::merge says.
    static UsageSnapshot assemble(const UsageReadings &readings, QJsonObject &history);

    // Against the stored history (Storage::history), which keeps the new
    // days. When it cannot be written the snapshot has only this fetch's
    // days, and the error says why.
    static QCoro::Task<DailyHistory::Recorded> assembleStored(
        SettingsSuite history, UsageReadings readings);

private:
    // The values, limits, overage and billed figures: this fetch's days only,
    // nothing projected.
    static UsageSnapshot measured(const UsageReadings &readings);
    static UsageSnapshot projected(UsageSnapshot snapshot);
};

} // namespace Tallyglass
