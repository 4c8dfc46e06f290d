#include "Catalog.h"

#include <QTest>

using namespace Tallyglass;

Q_DECLARE_METATYPE(Tallyglass::MetricSpec)

class CatalogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderAndSize()
    {
        const auto &rows = catalog();
        QStringList ids;
        for (const auto &row : rows)
            ids.append(row.id);
        // The first twelve keep their order; each product's new rows follow it.
        QCOMPARE(ids,
            QStringList({ "workerRequests", "workerCPUTime", "workerErrors", "doRequests",
                "doDuration", "doRowsRead", "doRowsWritten", "doStorage", "kvReads", "kvWrites",
                "kvDeletes", "kvLists", "kvStorage", "d1RowsRead", "d1RowsWritten", "d1Storage",
                "aiNeurons", "r2Storage", "r2ClassA", "r2ClassB", "queueOperations",
                "vectorizeQueried", "vectorizeStored", "workflowSteps", "workflowStorage",
                "browserHours", "containerEgress" }));
        QCOMPARE(catalogSpec("kvDeletes")->label, QStringLiteral("KV deletes"));
        QCOMPARE(catalogSpec("kvLists")->label, QStringLiteral("KV lists"));
        QCOMPARE(catalogSpec("kvStorage")->label, QStringLiteral("KV storage"));
        QCOMPARE(catalogSpec("d1Storage")->label, QStringLiteral("D1 storage"));
    }

    // Every row, every field, in catalog order: a typo in a label, a dataset or
    // a field would break that metric on every refresh.
    void rows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<MetricSpec>("expected");
        using F = MetricSpec::TimeFilter;
        using U = MetricSpec::Unit;
        const std::optional<QStringList> all;
        int index = 0;
        auto row = [&index](const char *id, const char *label, const char *dataset,
                       const char *aggregate, const char *field, F filter, bool byScript,
                       std::optional<QStringList> actionTypes, U unit, double scale) {
            QTest::newRow(id) << index++
                              << MetricSpec { QString::fromLatin1(id), QString::fromLatin1(label),
                                     QString::fromLatin1(dataset), QString::fromLatin1(aggregate),
                                     QString::fromLatin1(field), filter, byScript,
                                     std::move(actionTypes), unit, scale, {}, {} };
        };
        row("workerRequests", "Worker requests", "workersInvocationsAdaptive", "sum", "requests",
            F::Datetime, true, all, U::Count, 1);
        row("workerCPUTime", "Worker CPU ms", "workersInvocationsAdaptive", "sum", "cpuTimeUs",
            F::Datetime, true, all, U::Milliseconds, 0.001);
        row("workerErrors", "Worker errors", "workersInvocationsAdaptive", "sum", "errors",
            F::Datetime, true, all, U::Count, 1);
        row("doRequests", "DO requests", "durableObjectsInvocationsAdaptiveGroups", "sum",
            "requests", F::Datetime, false, all, U::Count, 1);
        row("doDuration", "DO duration GB-s", "durableObjectsPeriodicGroups", "sum", "duration",
            F::DatetimeHour, false, all, U::GbSeconds, 1);
        row("doRowsRead", "DO rows read", "durableObjectsPeriodicGroups", "sum", "rowsRead",
            F::DatetimeHour, false, all, U::Count, 1);
        row("doRowsWritten", "DO rows written", "durableObjectsPeriodicGroups", "sum",
            "rowsWritten", F::DatetimeHour, false, all, U::Count, 1);
        row("doStorage", "DO storage", "durableObjectsStorageGroups", "max", "storedBytes", F::Date,
            false, all, U::Bytes, 1);
        row("kvReads", "KV reads", "kvOperationsAdaptiveGroups", "sum", "requests", F::Datetime,
            false, QStringList { "read" }, U::Count, 1);
        row("kvWrites", "KV writes", "kvOperationsAdaptiveGroups", "sum", "requests", F::Datetime,
            false, QStringList { "write" }, U::Count, 1);
        row("kvDeletes", "KV deletes", "kvOperationsAdaptiveGroups", "sum", "requests", F::Datetime,
            false, QStringList { "delete" }, U::Count, 1);
        row("kvLists", "KV lists", "kvOperationsAdaptiveGroups", "sum", "requests", F::Datetime,
            false, QStringList { "list" }, U::Count, 1);
        row("kvStorage", "KV storage", "kvStorageAdaptiveGroups", "max", "byteCount", F::Date,
            false, all, U::Bytes, 1);
        row("d1RowsRead", "D1 rows read", "d1AnalyticsAdaptiveGroups", "sum", "rowsRead",
            F::DatetimeHour, false, all, U::Count, 1);
        row("d1RowsWritten", "D1 rows written", "d1AnalyticsAdaptiveGroups", "sum", "rowsWritten",
            F::DatetimeHour, false, all, U::Count, 1);
        row("d1Storage", "D1 storage", "d1StorageAdaptiveGroups", "max", "databaseSizeBytes",
            F::Date, false, all, U::Bytes, 1);
        row("aiNeurons", "Workers AI neurons", "aiInferenceAdaptiveGroups", "sum", "totalNeurons",
            F::Datetime, false, all, U::Neurons, 1);
        const QStringList classA { "listbuckets", "putbucket", "listobjects", "putobject",
            "copyobject", "completemultipartupload", "createmultipartupload",
            "lifecyclestoragetiertransition", "listmultipartuploads", "uploadpart",
            "uploadpartcopy", "listparts", "putbucketencryption", "putbucketcors",
            "putbucketlifecycleconfiguration" };
        const QStringList classB { "headbucket", "headobject", "getobject", "usagesummary",
            "getbucketencryption", "getbucketlocation", "getbucketcors",
            "getbucketlifecycleconfiguration" };
        row("r2Storage", "R2 storage", "r2StorageAdaptiveGroups", "max", "payloadSize", F::Date,
            false, all, U::Bytes, 1);
        row("r2ClassA", "R2 Class A ops", "r2OperationsAdaptiveGroups", "sum", "requests",
            F::Datetime, false, classA, U::Count, 1);
        row("r2ClassB", "R2 Class B ops", "r2OperationsAdaptiveGroups", "sum", "requests",
            F::Datetime, false, classB, U::Count, 1);
        row("queueOperations", "Queues operations", "queueMessageOperationsAdaptiveGroups", "sum",
            "billableOperations", F::Datetime, false, all, U::Count, 1);
        row("vectorizeQueried", "Vector dims queried", "vectorizeQueriesAdaptiveGroups", "sum",
            "queriedVectorDimensions", F::DatetimeHour, false, all, U::Count, 1);
        row("vectorizeStored", "Vector dims stored", "vectorizeStorageAdaptiveGroups", "max",
            "storedVectorDimensions", F::Date, false, all, U::Count, 1);
        row("workflowSteps", "Workflows steps", "workflowsAdaptiveGroups", "sum", "stepCount",
            F::DatetimeHour, false, all, U::Count, 1);
        row("workflowStorage", "Workflows storage", "workflowsAdaptiveGroups", "sum", "storageRate",
            F::DatetimeHour, false, all, U::Bytes, 1);
        row("browserHours", "Browser Run hours", "browserRenderingBrowserTimeUsageAdaptiveGroups",
            "sum", "totalSessionDurationMs", F::DatetimeHour, false, all, U::Hours, 1 / 3600000.0);
        row("containerEgress", "Containers egress", "containersMetricsAdaptiveGroups", "sum",
            "txBytes", F::DatetimeHour, false, all, U::Bytes, 1);
    }

    // Products many accounts never use are listed only with usage; the
    // first rows keep being listed at zero.
    void listedUnused()
    {
        QStringList unlisted;
        for (const auto &row : catalog()) {
            if (!row.listedUnused)
                unlisted.append(row.id);
        }
        QCOMPARE(unlisted,
            QStringList({ "doDuration", "r2Storage", "r2ClassA", "r2ClassB", "queueOperations",
                "vectorizeQueried", "vectorizeStored", "workflowSteps", "workflowStorage",
                "browserHours", "containerEgress" }));
        QCOMPARE(unitName(MetricSpec::Unit::GbSeconds), QStringLiteral("GB-s"));
        QCOMPARE(unitName(MetricSpec::Unit::Hours), QStringLiteral("hours"));
    }

    void rows()
    {
        QFETCH(int, index);
        QFETCH(MetricSpec, expected);
        QVERIFY(index < catalog().size());
        const auto &spec = catalog().at(index);
        QCOMPARE(spec.id, expected.id);
        QCOMPARE(spec.label, expected.label);
        QCOMPARE(spec.dataset, expected.dataset);
        QCOMPARE(spec.aggregate, expected.aggregate);
        QCOMPARE(spec.field, expected.field);
        QCOMPARE(int(spec.timeFilter), int(expected.timeFilter));
        QCOMPARE(spec.byScript, expected.byScript);
        QCOMPARE(spec.actionTypes, expected.actionTypes);
        QCOMPARE(unitName(spec.unit), unitName(expected.unit));
        QCOMPARE(spec.scale, expected.scale);
        QCOMPARE(catalogSpec(expected.id), &spec);
    }

    // The two Workflows rows ask one query for both fields; storage is a
    // level, read as its largest day and never paced.
    void workflowsRowsShareOneQuery()
    {
        const auto *steps = catalogSpec(QStringLiteral("workflowSteps"));
        const auto *storage = catalogSpec(QStringLiteral("workflowStorage"));
        QCOMPARE(steps->queriedWith, QStringList { "storageRate" });
        QCOMPARE(storage->queriedWith, QStringList { "stepCount" });
        QVERIFY(!steps->peakDay);
        QVERIFY(storage->peakDay);
        QVERIFY(!isStoredAmount(*steps));
        QVERIFY(isStoredAmount(*storage));
        QVERIFY(isStoredAmount(*catalogSpec(QStringLiteral("kvStorage"))));
        QVERIFY(!isStoredAmount(*catalogSpec(QStringLiteral("containerEgress"))));
    }

    void kvActionTypes()
    {
        QCOMPARE(catalogSpec(QStringLiteral("kvReads"))->actionTypes,
            QStringList { QStringLiteral("read") });
        QCOMPARE(catalogSpec(QStringLiteral("kvWrites"))->actionTypes,
            QStringList { QStringLiteral("write") });
        QCOMPARE(catalogSpec(QStringLiteral("kvDeletes"))->actionTypes,
            QStringList { QStringLiteral("delete") });
        QCOMPARE(catalogSpec(QStringLiteral("kvLists"))->actionTypes,
            QStringList { QStringLiteral("list") });
        QVERIFY(!catalogSpec(QStringLiteral("workerRequests"))->actionTypes);
        QCOMPARE(catalogSpec(QStringLiteral("doStorage"))->aggregate, QStringLiteral("max"));
    }

    // Storage rows take the largest figure of each namespace or database and
    // add them; the rest combine all rows at once.
    void groupedRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("groupBy");
        QTest::addColumn<QString>("aggregate");
        QTest::newRow("KV storage") << "kvStorage"
                                    << "namespaceId"
                                    << "max";
        QTest::newRow("D1 storage") << "d1Storage"
                                    << "databaseId"
                                    << "max";
        QTest::newRow("R2 storage") << "r2Storage"
                                    << "bucketName"
                                    << "max";
        QTest::newRow("stored vector dimensions") << "vectorizeStored"
                                                  << "vectorizeIndexId"
                                                  << "max";
        QTest::newRow("key-value DO storage") << "doStorage"
                                              << ""
                                              << "max";
        QTest::newRow("KV writes") << "kvWrites"
                                   << ""
                                   << "sum";
    }

    void groupedRows()
    {
        QFETCH(QString, id);
        QTEST(catalogSpec(id)->groupBy, "groupBy");
        QTEST(catalogSpec(id)->aggregate, "aggregate");
    }

    // The rows made of more than one query, with and without a Worker filter.
    void queryParts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QStringList>("datasets");
        QTest::addColumn<QStringList>("groupBy");
        const QStringList workerDatasets { "workersInvocationsAdaptive",
            "pagesFunctionsInvocationsAdaptiveGroups" };
        QTest::newRow("Worker requests")
            << "workerRequests" << false << workerDatasets << QStringList { "", "" };
        QTest::newRow("one Worker's requests")
            << "workerRequests" << true << QStringList { "workersInvocationsAdaptive" }
            << QStringList { "" };
        const QStringList storage { "durableObjectsStorageGroups",
            "durableObjectsSqlStorageGroups" };
        QTest::newRow("DO storage")
            << "doStorage" << false << storage << QStringList { "", "namespaceId" };
        QTest::newRow("DO storage, one Worker")
            << "doStorage" << true << storage << QStringList { "", "namespaceId" };
        QTest::newRow("Worker errors")
            << "workerErrors" << false << QStringList { "workersInvocationsAdaptive" }
            << QStringList { "" };
    }

    void queryParts()
    {
        QFETCH(QString, id);
        QFETCH(bool, filtered);
        QFETCH(QStringList, datasets);
        QFETCH(QStringList, groupBy);
        const auto &spec = *catalogSpec(id);
        const auto parts = Tallyglass::queryParts(spec, filtered);
        QStringList partDatasets;
        QStringList partGroups;
        for (const auto &part : parts) {
            partDatasets << part.dataset;
            partGroups << part.groupBy;
            QVERIFY(part.addends.isEmpty());
            QCOMPARE(part.id, spec.id);
            QCOMPARE(part.unit, spec.unit);
            QCOMPARE(part.timeFilter, parts.first().timeFilter);
        }
        QCOMPARE(partDatasets, datasets);
        QCOMPARE(partGroups, groupBy);
        QCOMPARE(parts.first().byScript, spec.byScript);
        for (const auto &part : parts.mid(1))
            QVERIFY(!part.byScript && !part.actionTypes);
    }

    void unknownIdIsNull() { QVERIFY(!catalogSpec(QStringLiteral("nope"))); }

    void equalityAndHash()
    {
        auto a = *catalogSpec(QStringLiteral("kvReads"));
        auto b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        b.actionTypes = std::nullopt;
        QVERIFY(a != b);
        auto c = *catalogSpec(QStringLiteral("doStorage"));
        auto d = c;
        QCOMPARE(qHash(c), qHash(d));
        d.addends.first().groupBy.clear();
        QVERIFY(c != d);
        QVERIFY(qHash(c) != qHash(d));
    }
};

QTEST_GUILESS_MAIN(CatalogTest)
#include "tst_catalog.moc"
