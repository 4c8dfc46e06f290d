/*
 * Turns one fetch's readings into a snapshot through two entry points that differ in where the day
 * history lives: a JSON document changed in place, or a settings suite recorded to in a coroutine.
 * Both start from measured() and finish with projected(), with the history step between them.
 * Nothing is kept between calls.
 */
#include "SnapshotAssembler.h"

#include "BilledFigures.h"
#include "Catalog.h"
#include "Pace.h"
#include "PriceList.h"

#include <utility>

namespace Tallyglass {

namespace {

MetricValue valueOf(
    const MetricSpec &spec, const UsageReadings::Row &row, Plan plan, const BillingCycle &cycle)
{
    MetricValue value;
    value.id = spec.id;
    value.label = spec.label;
    value.today = row.today;
    value.month = row.month;
    value.error = row.error;
    value.limit = limitFor(spec, plan, cycle);
    value.daily = row.daily;
    value.unit = unitName(spec.unit);
    // A paid plan gives false whatever the spec says.
    value.monthlyLimit = plan == Plan::Free && freeLimitIsMonthly(spec);
    return value;
}

} // namespace

UsageSnapshot SnapshotAssembler::assemble(const UsageReadings &readings, QJsonObject &history)
{
    auto snapshot = measured(readings);
    DailyHistory::merge(history, snapshot);
    return projected(DailyHistory::withHistory(std::move(snapshot), history));
}

QCoro::Task<DailyHistory::Recorded> SnapshotAssembler::assembleStored(
    SettingsSuite history, UsageReadings readings)
{
    auto recorded = co_await DailyHistory::record(std::move(history), measured(readings));
    // Runs even when recording met an error, which stays in recorded for the caller.
    recorded.snapshot = projected(std::move(recorded.snapshot));
    co_return recorded;
}

UsageSnapshot SnapshotAssembler::measured(const UsageReadings &readings)
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = readings.fetchedAt;
    snapshot.plan = readings.plan;
    snapshot.source = readings.source;
    snapshot.cycleStart = readings.cycle.start;
    for (const auto &row : readings.rows) {
        // A row whose id the catalog does not know is dropped, so values can be shorter than rows.
        if (const auto *spec = catalogSpec(row.id))
            snapshot.values.append(valueOf(*spec, row, readings.plan, readings.cycle));
    }
    // Has to follow the loop, as the estimate reads the values collected there.
    if (snapshot.plan == Plan::Paid)
        snapshot.estimatedOverageUSD
            = estimateOverage(snapshot.values, readings.cycle, readings.fetchedAt);
    // A billing problem wins over figures: it is only noted, and the snapshot keeps its estimate.
    if (readings.billingProblem)
        BilledFigures::noteProblem(*readings.billingProblem);
    else if (readings.billing)
        BilledFigures::apply(snapshot, *readings.billing);
    return snapshot;
}

UsageSnapshot SnapshotAssembler::projected(UsageSnapshot snapshot)
{
    Pace::project(snapshot);
    return snapshot;
}

} // namespace Tallyglass
