#include "Catalog.h"

namespace Tallyglass {

namespace {

MetricSpec row(const char *id, const char *label, const char *dataset, const char *aggregate,
    const char *field, MetricSpec::TimeFilter filter, bool byScript,
    std::optional<QStringList> actionTypes, MetricSpec::Unit unit, double scale = 1)
{
    return MetricSpec { QString::fromLatin1(id), QString::fromLatin1(label),
        QString::fromLatin1(dataset), QString::fromLatin1(aggregate), QString::fromLatin1(field),
        filter, byScript, std::move(actionTypes), unit, scale };
}

QList<MetricSpec> buildCatalog()
{
    using F = MetricSpec::TimeFilter;
    using U = MetricSpec::Unit;
    const auto none = std::optional<QStringList>();
    const char *workers = "workersInvocationsAdaptive";
    const char *doPeriodic = "durableObjectsPeriodicGroups";
    const char *kv = "kvOperationsAdaptiveGroups";
    const char *d1 = "d1AnalyticsAdaptiveGroups";
    // The D1 and Durable Object periodic datasets only take hour-granular
    // datetime filters.
    return {
        row("workerRequests", "Worker requests", workers, "sum", "requests", F::Datetime, true,
            none, U::Count),
        row("workerCPUTime", "Worker CPU ms", workers, "sum", "cpuTimeUs", F::Datetime, true, none,
            U::Milliseconds, 0.001),
        row("workerErrors", "Worker errors", workers, "sum", "errors", F::Datetime, true, none,
            U::Count),
        row("doRequests", "DO requests", "durableObjectsInvocationsAdaptiveGroups", "sum",
            "requests", F::Datetime, false, none, U::Count),
        row("doRowsRead", "DO rows read", doPeriodic, "sum", "rowsRead", F::DatetimeHour, false,
            none, U::Count),
        row("doRowsWritten", "DO rows written", doPeriodic, "sum", "rowsWritten", F::DatetimeHour,
            false, none, U::Count),
        row("doStorage", "DO storage", "durableObjectsStorageGroups", "max", "storedBytes", F::Date,
            false, none, U::Bytes),
        row("kvReads", "KV reads", kv, "sum", "requests", F::Datetime, false,
            QStringList { QStringLiteral("read") }, U::Count),
        row("kvWrites", "KV writes", kv, "sum", "requests", F::Datetime, false,
            QStringList {
                QStringLiteral("write"), QStringLiteral("delete"), QStringLiteral("list") },
            U::Count),
        row("d1RowsRead", "D1 rows read", d1, "sum", "rowsRead", F::DatetimeHour, false, none,
            U::Count),
        row("d1RowsWritten", "D1 rows written", d1, "sum", "rowsWritten", F::DatetimeHour, false,
            none, U::Count),
        row("aiNeurons", "Workers AI neurons", "aiInferenceAdaptiveGroups", "sum", "totalNeurons",
            F::Datetime, false, none, U::Neurons),
    };
}

} // namespace

const QList<MetricSpec> &catalog()
{
    static const QList<MetricSpec> rows = buildCatalog();
    return rows;
}

const MetricSpec *catalogSpec(const QString &id)
{
    for (const auto &spec : catalog()) {
        if (spec.id == id)
            return &spec;
    }
    return nullptr;
}

} // namespace Tallyglass
