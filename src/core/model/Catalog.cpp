#include "Catalog.h"

#include <QCoreApplication>

namespace Tallyglass {

namespace {

// label is the English name, marked for translation where the table gives it.
MetricSpec row(const char *id, const char *label, const char *dataset, const char *aggregate,
    const char *field, MetricSpec::TimeFilter filter, bool byScript,
    std::optional<QStringList> actionTypes, MetricSpec::Unit unit, double scale = 1)
{
    return MetricSpec { QString::fromLatin1(id), QCoreApplication::translate("Catalog", label),
        QString::fromLatin1(dataset), QString::fromLatin1(aggregate), QString::fromLatin1(field),
        filter, byScript, std::move(actionTypes), unit, scale, {}, {} };
}

MetricSpec::Addend addend(const char *dataset, const char *aggregate, const char *field,
    MetricSpec::TimeFilter filter, const char *groupBy, bool unfilteredOnly = false)
{
    return MetricSpec::Addend { QString::fromLatin1(dataset), QString::fromLatin1(aggregate),
        QString::fromLatin1(field), filter, QString::fromLatin1(groupBy), unfilteredOnly };
}

MetricSpec withAddend(MetricSpec spec, MetricSpec::Addend extra)
{
    spec.addends.append(std::move(extra));
    return spec;
}

MetricSpec groupedBy(MetricSpec spec, const char *dimension)
{
    spec.groupBy = QString::fromLatin1(dimension);
    return spec;
}

QStringList kvActions(const char *action)
{
    return QStringList { QString::fromLatin1(action) };
}

MetricSpec unlistedUnused(MetricSpec spec)
{
    spec.listedUnused = false;
    return spec;
}

// Two rows read from one answer: each query asks for the other's field too.
MetricSpec queriedWith(MetricSpec spec, const char *field)
{
    spec.queriedWith.append(QString::fromLatin1(field));
    return spec;
}

MetricSpec peakDay(MetricSpec spec)
{
    spec.peakDay = true;
    return spec;
}

// R2's operation classes as its pricing page lists them, lower-cased (action
// types are compared lower-cased). DeleteObject, DeleteBucket and
// AbortMultipartUpload are free and in neither.
QStringList r2ClassAActions()
{
    return { QStringLiteral("listbuckets"), QStringLiteral("putbucket"),
        QStringLiteral("listobjects"), QStringLiteral("putobject"), QStringLiteral("copyobject"),
        QStringLiteral("completemultipartupload"), QStringLiteral("createmultipartupload"),
        QStringLiteral("lifecyclestoragetiertransition"), QStringLiteral("listmultipartuploads"),
        QStringLiteral("uploadpart"), QStringLiteral("uploadpartcopy"), QStringLiteral("listparts"),
        QStringLiteral("putbucketencryption"), QStringLiteral("putbucketcors"),
        QStringLiteral("putbucketlifecycleconfiguration") };
}

QStringList r2ClassBActions()
{
    return { QStringLiteral("headbucket"), QStringLiteral("headobject"),
        QStringLiteral("getobject"), QStringLiteral("usagesummary"),
        QStringLiteral("getbucketencryption"), QStringLiteral("getbucketlocation"),
        QStringLiteral("getbucketcors"), QStringLiteral("getbucketlifecycleconfiguration") };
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
    const char *r2Operations = "r2OperationsAdaptiveGroups";
    const char *workflows = "workflowsAdaptiveGroups";
    constexpr double msPerHour = 60 * 60 * 1000;
    // Pages Functions requests are billed as Worker requests; they have no
    // Worker of their own, so a Worker filter leaves them out.
    const auto pagesRequests = addend(
        "pagesFunctionsInvocationsAdaptiveGroups", "sum", "requests", F::Datetime, "", true);
    // SQLite-backed Durable Objects report their storage apart from the
    // key-value-backed ones, per namespace.
    const auto sqliteStorage
        = addend("durableObjectsSqlStorageGroups", "max", "storedBytes", F::Date, "namespaceId");
    // The D1, Durable Object periodic and Vectorize query datasets only take
    // hour-granular datetime filters, and so do the Workflows, Browser Run
    // and Containers ones; Vectorize storage takes dates. All KV operation
    // rows send the same query, and so do the two R2 operation rows and the
    // two Workflows rows; a refresh sends each once.
    return {
        withAddend(row("workerRequests", QT_TRANSLATE_NOOP("Catalog", "Worker requests"), workers,
                       "sum", "requests", F::Datetime, true, none, U::Count),
            pagesRequests),
        row("workerCPUTime", QT_TRANSLATE_NOOP("Catalog", "Worker CPU ms"), workers, "sum",
            "cpuTimeUs", F::Datetime, true, none, U::Milliseconds, 0.001),
        row("workerErrors", QT_TRANSLATE_NOOP("Catalog", "Worker errors"), workers, "sum", "errors",
            F::Datetime, true, none, U::Count),
        row("doRequests", QT_TRANSLATE_NOOP("Catalog", "DO requests"),
            "durableObjectsInvocationsAdaptiveGroups", "sum", "requests", F::Datetime, false, none,
            U::Count),
        unlistedUnused(row("doDuration", QT_TRANSLATE_NOOP("Catalog", "DO duration GB-s"),
            doPeriodic, "sum", "duration", F::DatetimeHour, false, none, U::GbSeconds)),
        row("doRowsRead", QT_TRANSLATE_NOOP("Catalog", "DO rows read"), doPeriodic, "sum",
            "rowsRead", F::DatetimeHour, false, none, U::Count),
        row("doRowsWritten", QT_TRANSLATE_NOOP("Catalog", "DO rows written"), doPeriodic, "sum",
            "rowsWritten", F::DatetimeHour, false, none, U::Count),
        withAddend(row("doStorage", QT_TRANSLATE_NOOP("Catalog", "DO storage"),
                       "durableObjectsStorageGroups", "max", "storedBytes", F::Date, false, none,
                       U::Bytes),
            sqliteStorage),
        row("kvReads", QT_TRANSLATE_NOOP("Catalog", "KV reads"), kv, "sum", "requests", F::Datetime,
            false, kvActions("read"), U::Count),
        row("kvWrites", QT_TRANSLATE_NOOP("Catalog", "KV writes"), kv, "sum", "requests",
            F::Datetime, false, kvActions("write"), U::Count),
        row("kvDeletes", QT_TRANSLATE_NOOP("Catalog", "KV deletes"), kv, "sum", "requests",
            F::Datetime, false, kvActions("delete"), U::Count),
        row("kvLists", QT_TRANSLATE_NOOP("Catalog", "KV lists"), kv, "sum", "requests", F::Datetime,
            false, kvActions("list"), U::Count),
        groupedBy(
            row("kvStorage", QT_TRANSLATE_NOOP("Catalog", "KV storage"), "kvStorageAdaptiveGroups",
                "max", "byteCount", F::Date, false, none, U::Bytes),
            "namespaceId"),
        row("d1RowsRead", QT_TRANSLATE_NOOP("Catalog", "D1 rows read"), d1, "sum", "rowsRead",
            F::DatetimeHour, false, none, U::Count),
        row("d1RowsWritten", QT_TRANSLATE_NOOP("Catalog", "D1 rows written"), d1, "sum",
            "rowsWritten", F::DatetimeHour, false, none, U::Count),
        groupedBy(
            row("d1Storage", QT_TRANSLATE_NOOP("Catalog", "D1 storage"), "d1StorageAdaptiveGroups",
                "max", "databaseSizeBytes", F::Date, false, none, U::Bytes),
            "databaseId"),
        row("aiNeurons", QT_TRANSLATE_NOOP("Catalog", "Workers AI neurons"),
            "aiInferenceAdaptiveGroups", "sum", "totalNeurons", F::Datetime, false, none,
            U::Neurons),
        // R2 storage per bucket, like KV's per namespace.
        unlistedUnused(groupedBy(
            row("r2Storage", QT_TRANSLATE_NOOP("Catalog", "R2 storage"), "r2StorageAdaptiveGroups",
                "max", "payloadSize", F::Date, false, none, U::Bytes),
            "bucketName")),
        unlistedUnused(row("r2ClassA", QT_TRANSLATE_NOOP("Catalog", "R2 Class A ops"), r2Operations,
            "sum", "requests", F::Datetime, false, r2ClassAActions(), U::Count)),
        unlistedUnused(row("r2ClassB", QT_TRANSLATE_NOOP("Catalog", "R2 Class B ops"), r2Operations,
            "sum", "requests", F::Datetime, false, r2ClassBActions(), U::Count)),
        unlistedUnused(row("queueOperations", QT_TRANSLATE_NOOP("Catalog", "Queues operations"),
            "queueMessageOperationsAdaptiveGroups", "sum", "billableOperations", F::Datetime, false,
            none, U::Count)),
        unlistedUnused(row("vectorizeQueried", QT_TRANSLATE_NOOP("Catalog", "Vector dims queried"),
            "vectorizeQueriesAdaptiveGroups", "sum", "queriedVectorDimensions", F::DatetimeHour,
            false, none, U::Count)),
        unlistedUnused(
            groupedBy(row("vectorizeStored", QT_TRANSLATE_NOOP("Catalog", "Vector dims stored"),
                          "vectorizeStorageAdaptiveGroups", "max", "storedVectorDimensions",
                          F::Date, false, none, U::Count),
                "vectorizeIndexId")),
        unlistedUnused(
            queriedWith(row("workflowSteps", QT_TRANSLATE_NOOP("Catalog", "Workflows steps"),
                            workflows, "sum", "stepCount", F::DatetimeHour, false, none, U::Count),
                "storageRate")),
        // The dataset has no stored-bytes level, only the state each day's
        // instances keep; Cloudflare bills the daily peaks averaged, so the
        // row, like the other storage rows, reads the largest day.
        unlistedUnused(peakDay(queriedWith(
            row("workflowStorage", QT_TRANSLATE_NOOP("Catalog", "Workflows storage"), workflows,
                "sum", "storageRate", F::DatetimeHour, false, none, U::Bytes),
            "stepCount"))),
        unlistedUnused(row("browserHours", QT_TRANSLATE_NOOP("Catalog", "Browser Run hours"),
            "browserRenderingBrowserTimeUsageAdaptiveGroups", "sum", "totalSessionDurationMs",
            F::DatetimeHour, false, none, U::Hours, 1 / msPerHour)),
        // Bytes sent out of the account's containers; what they receive is free.
        unlistedUnused(row("containerEgress", QT_TRANSLATE_NOOP("Catalog", "Containers egress"),
            "containersMetricsAdaptiveGroups", "sum", "txBytes", F::DatetimeHour, false, none,
            U::Bytes)),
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
