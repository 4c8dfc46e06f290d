/*
 * Builds one snapshot of invented monthly figures and hands out the same object on each call.
 * Callers get a const reference and copy it where they need their own.
 */
#include "SampleSnapshot.h"

namespace Tallyglass {

namespace {

// Makes one metric from its parts. An empty limit leaves the metric without one, as for worker
// errors; the texts are read as Latin-1, so other characters would come out wrong.
MetricValue sample(
    const char *id, const char *label, double month, std::optional<double> limit, const char *unit)
{
    MetricValue value;
    value.id = QLatin1String(id);
    value.label = QLatin1String(label);
    value.month = month;
    value.limit = limit;
    value.unit = QLatin1String(unit);
    return value;
}

UsageSnapshot buildSample()
{
    UsageSnapshot snapshot;
    // Set once, when the sample is built: a later preview entry has a newer date but still this
    // fetch time.
    snapshot.fetchedAt = QDateTime::currentDateTimeUtc();
    snapshot.plan = Plan::Paid;
    // The figures that have a limit stay below it, the closest being 109,000 of 300,000 neurons,
    // about 36 %. This agrees with the overage of zero below.
    snapshot.values = {
        sample("workerRequests", "Worker requests", 68'000, 10'000'000, "count"),
        sample("workerErrors", "Worker errors", 329, {}, "count"),
        sample("doRequests", "DO requests", 97'000, 1'000'000, "count"),
        sample("doRowsRead", "DO rows read", 33'700'000, 25'000'000'000, "count"),
        sample("doRowsWritten", "DO rows written", 158'000, 50'000'000, "count"),
        sample("doStorage", "DO storage", 0, 5'000'000'000, "bytes"),
        sample("kvReads", "KV reads", 42'000, 10'000'000, "count"),
        sample("kvWrites", "KV writes", 467, 1'000'000, "count"),
        sample("d1RowsRead", "D1 rows read", 1'200'000, 25'000'000'000, "count"),
        sample("d1RowsWritten", "D1 rows written", 786, 50'000'000, "count"),
        sample("aiNeurons", "Workers AI neurons", 109'000, 300'000, "neurons"),
    };
    snapshot.estimatedOverageUSD = 0.0;
    return snapshot;
}

} // namespace

const UsageSnapshot &sampleSnapshot()
{
    // Initialising a local static is thread-safe in C++, so two first callers at once still share
    // one snapshot.
    static const UsageSnapshot snapshot = buildSample();
    return snapshot;
}

} // namespace Tallyglass
