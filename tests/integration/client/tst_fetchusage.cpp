#include "Cancellation.h"
#include "Catalog.h"
#include "ClientFixture.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "PriceList.h"
#include "SnapshotAssembler.h"
#include "TestClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <limits>

using namespace Tallyglass;
using namespace ClientFixture;
using Tallyglass::Test::utc;

namespace {

const QString todayFilter = QStringLiteral("_geq: \"2025-03-14T00:00:00Z\"");
const QString monthFilter = QStringLiteral("_geq: \"2025-03-01T00:00:00Z\"");

QStringList catalogIDs()
{
    QStringList ids;
    for (const auto &spec : catalog())
        ids.append(spec.id);
    return ids;
}

QStringList ids(const QList<MetricValue> &values)
{
    QStringList result;
    for (const auto &value : values)
        result.append(value.id);
    return result;
}

// A copy: GCC 14 takes a reference returned for a temporary id as dangling.
MetricValue valueOf(const UsageSnapshot &snapshot, const QString &id)
{
    return *std::find_if(snapshot.values.begin(), snapshot.values.end(),
        [&id](const MetricValue &value) { return value.id == id; });
}

QStringList sentQueries(const QList<FakeCloudflare::Request> &requests)
{
    QStringList queries;
    for (const auto &request : requests) {
        if (request.path.endsWith(QLatin1String("/graphql")))
            queries.append(request.graphqlQuery());
    }
    queries.sort();
    return queries;
}

} // namespace

// One refresh's worth of measuring: every metric, both windows, concurrently.
class FetchUsageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;
    const QDateTime m_now = utc("2025-03-14T09:26:53");

    // The snapshot a refresh makes of one fetch, before any stored day.
    Result<UsageSnapshot> fetch(const UsageSettings &usageSettings = settings())
    {
        return fetchAt(m_now, usageSettings);
    }

    Result<UsageSnapshot> fetchAt(const QDateTime &now, const UsageSettings &usageSettings)
    {
        const auto readings
            = run(CloudflareClient::fetchUsage(client(&m_network, *m_fake, usageSettings), now));
        if (!readings)
            return readings.error();
        QJsonObject history;
        return SnapshotAssembler::assemble(*readings, history);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        m_fake = FakeCloudflare::start(error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void init() { QVERIFY(m_fake->reset()); }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("error");
        const auto notConfigured = QStringLiteral("Connect your Cloudflare account in Tallyglass.");
        const auto badID = QStringLiteral("The account ID should be 32 hex characters.");
        QTest::newRow("no token") << accountID << "" << notConfigured;
        QTest::newRow("no account") << "" << token << notConfigured;
        QTest::newRow("31 digits") << accountID.left(31) << token << badID;
        QTest::newRow("33 digits") << accountID + "0" << token << badID;
        QTest::newRow("trailing space") << accountID + " " << token << badID;
        QTest::newRow("trailing newline") << accountID + "\n" << token << badID;
        QTest::newRow("not hex") << "g" + accountID.mid(1) << token << badID;
    }

    void refusedBeforeSending()
    {
        QFETCH(QString, accountID);
        QFETCH(QString, token);
        auto usageSettings = settings();
        usageSettings.accountID = accountID;
        usageSettings.apiToken = token;
        const auto result = fetch(usageSettings);
        QVERIFY(!result.ok());
        QTEST(result.error().message(), "error");
        QVERIFY(m_fake->requests().isEmpty());
    }

    // Each fetch has its own handle: cancelling one ends its requests at
    // once and leaves the other's running to their answers.
    void cancellingOneFetchLeavesTheOther()
    {
        const QString held = QStringLiteral("aiInferenceAdaptiveGroups");
        QVERIFY(m_fake->answerGraphQL(held, FakeCloudflare::Answer::withRows({}, 1500)));
        auto cancelled = client(&m_network, *m_fake);
        cancelled.setCancellation(std::make_shared<Cancellation>());
        auto other = client(&m_network, *m_fake);
        other.setCancellation(std::make_shared<Cancellation>());
        auto first = CloudflareClient::fetchUsage(cancelled, m_now);
        auto second = CloudflareClient::fetchUsage(other, m_now);
        const auto heldRequests = [this, &held] {
            const auto requests = m_fake->requests();
            return std::count_if(requests.begin(), requests.end(),
                [&held](const auto &request) { return request.dataset() == held; });
        };
        QTRY_COMPARE(heldRequests(), 4);
        QVERIFY(cancelled.cancellation()->requestsUnderWay() > 0);
        cancelled.cancellation()->cancel();
        QCOMPARE(cancelled.cancellation()->requestsUnderWay(), 0);
        QVERIFY(other.cancellation()->requestsUnderWay() > 0);
        const auto firstResult = run(std::move(first));
        QVERIFY(!firstResult.ok());
        QCOMPARE(firstResult.error().message(), ClientError::cancelled().message());
        const auto secondResult = run(std::move(second));
        QVERIFY2(secondResult.ok(),
            qPrintable(secondResult.ok() ? QString() : secondResult.error().message()));
        QCOMPARE(other.cancellation()->requestsSent(), quint64(48));
    }

    // A handle cancelled before the fetch: nothing is sent.
    void cancelledHandleSendsNothing()
    {
        auto cancelled = client(&m_network, *m_fake);
        cancelled.setCancellation(std::make_shared<Cancellation>());
        cancelled.cancellation()->cancel();
        const auto result = run(CloudflareClient::fetchUsage(cancelled, m_now));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(), ClientError::cancelled().message());
        QCOMPARE(cancelled.cancellation()->requestsSent(), quint64(0));
        QVERIFY(m_fake->requests().isEmpty());
    }

    // The program's network going away ends the requests under way.
    void networkGoneEndsTheFetch()
    {
        QVERIFY(m_fake->setDefaultDelay(30000));
        auto network = std::make_unique<Network>();
        auto task = CloudflareClient::fetchUsage(client(network.get(), *m_fake), m_now);
        QTRY_VERIFY(network->requestsUnderWay() > 0);
        network.reset();
        const auto result = run(std::move(task));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(), ClientError::cancelled().message());
    }

    void upperCaseAccountID()
    {
        auto usageSettings = settings();
        usageSettings.accountID = accountID.toUpper();
        QVERIFY(fetch(usageSettings).ok());
        QCOMPARE(m_fake->requests().size(), 48);
    }

    // Rows that read the same answer share its request: the four KV operation
    // rows send one query per window, and so do the two R2 operation rows.
    // Pages Functions are asked for only
    // without a Worker filter.
    void oneRequestPerDistinctQuery_data()
    {
        QTest::addColumn<QString>("worker");
        QTest::addColumn<int>("requests");
        QTest::newRow("all Workers") << "" << 48;
        QTest::newRow("one Worker") << "api" << 46;
    }

    void oneRequestPerDistinctQuery()
    {
        QFETCH(QString, worker);
        QVERIFY(fetch(settings(Plan::Free, worker)).ok());
        const auto sent = sentQueries(m_fake->requests());
        QTEST(int(sent.size()), "requests");
        QCOMPARE(QSet<QString>(sent.begin(), sent.end()).size(), sent.size());
        QCOMPARE(sent.filter("rows: kvOperationsAdaptiveGroups(").size(), 2);
        QCOMPARE(sent.filter("rows: r2OperationsAdaptiveGroups(").size(), 2);
        QCOMPARE(sent.filter("rows: pagesFunctionsInvocationsAdaptiveGroups(").size(),
            worker.isEmpty() ? 2 : 0);
    }

    void queriesBothWindowsOfEveryMetric()
    {
        auto usageSettings = settings(Plan::Free, QStringLiteral("my\"worker"));
        QVERIFY(fetch(usageSettings).ok());
        const auto probe = client(&m_network, *m_fake, usageSettings);
        QSet<QString> distinct;
        for (const auto &spec : catalog()) {
            for (const auto &part : queryParts(spec, true)) {
                distinct << probe.metricQuery(part, utc("2025-03-14T00:00:00"), m_now)
                         << probe.metricQuery(part, utc("2025-03-01T00:00:00"), m_now);
            }
        }
        QStringList expected(distinct.begin(), distinct.end());
        expected.sort();
        const auto sent = sentQueries(m_fake->requests());
        QCOMPARE(sent, expected);
        QCOMPARE(sent.filter(QStringLiteral("scriptName: \"my\\\"worker\"")).size(), 6);
    }

    void windowsOnTheFirstOfTheMonth()
    {
        const auto now = utc("2025-04-01T00:10:00");
        QVERIFY(run(CloudflareClient::fetchUsage(client(&m_network, *m_fake), now)).ok());
        // Today and month are the same window: one request serves both.
        const auto sent = sentQueries(m_fake->requests());
        QCOMPARE(sent.size(), 24);
        QCOMPARE(QSet<QString>(sent.begin(), sent.end()).size(), 24);
        for (const auto &query : sent) {
            QVERIFY2(query.contains("_geq: \"2025-04-01T00:00:00Z\"")
                    || query.contains("date_geq: \"2025-04-01\", date_leq: \"2025-04-01\""),
                qPrintable(query));
        }
    }

    void snapshot_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::newRow("free") << Plan::Free;
        QTest::newRow("paid") << Plan::Paid;
    }

    void snapshot()
    {
        QFETCH(Plan, plan);
        const auto workers = QStringLiteral("workersInvocationsAdaptive");
        QVERIFY(m_fake->answerGraphQL(workers,
            FakeCloudflare::Answer::withRows({ QJsonObject {
                { "sum", QJsonObject { { "requests", 12000000 }, { "errors", 3 } } } } }),
            monthFilter));
        QVERIFY(m_fake->answerGraphQL(workers,
            FakeCloudflare::Answer::withRows({ QJsonObject {
                { "sum", QJsonObject { { "requests", 400 }, { "cpuTimeUs", 1500 } } } } }),
            todayFilter));
        const auto usageSettings = settings(plan, QStringLiteral("api"));
        const auto result = fetch(usageSettings);
        QVERIFY(result.ok());
        const auto &snapshot = result.value();
        QCOMPARE(snapshot.fetchedAt, m_now);
        QCOMPARE(snapshot.plan, plan);
        QCOMPARE(snapshot.source, usageSettings.scopeKey());
        QCOMPARE(ids(snapshot.values), catalogIDs());
        for (qsizetype i = 0; i < snapshot.values.size(); ++i) {
            const auto &value = snapshot.values[i];
            QCOMPARE(value.label, catalog()[i].label);
            QCOMPARE(value.unit, unitName(catalog()[i].unit));
            QCOMPARE(value.limit, limitFor(catalog()[i], plan, m_now));
            QVERIFY(!value.error);
        }
        const auto &requests = valueOf(snapshot, "workerRequests");
        QCOMPARE(requests.today, 400.0);
        QCOMPARE(requests.month, 12000000.0);
        QCOMPARE(valueOf(snapshot, "workerCPUTime").today, 1.5);
        QCOMPARE(valueOf(snapshot, "workerErrors").month, 3.0);
        QCOMPARE(valueOf(snapshot, "aiNeurons").month, 0.0);
        if (plan == Plan::Paid) {
            QVERIFY(snapshot.estimatedOverageUSD);
            QCOMPARE(*snapshot.estimatedOverageUSD, estimateOverage(snapshot.values, m_now));
            QVERIFY(*snapshot.estimatedOverageUSD > 0);
        } else {
            QVERIFY(!snapshot.estimatedOverageUSD);
        }
    }

    // A paid account billed from the 17th: the month window is the cycle so
    // far, its rows' days are the daily figures, and the pace runs to April 17.
    void billingCycleFromThe17th()
    {
        const auto now = utc("2025-03-20T12:00:00");
        const auto workers = QStringLiteral("workersInvocationsAdaptive");
        const auto day = [](const char *date, double requests) {
            return QJsonObject { { "sum", QJsonObject { { "requests", requests } } },
                { "dimensions", QJsonObject { { "date", date } } } };
        };
        QVERIFY(m_fake->answerGraphQL(workers,
            FakeCloudflare::Answer::withRows({ day("2025-03-17", 1e6), day("2025-03-18", 2e6),
                day("2025-03-19", 3e6), day("2025-03-20", 0.5e6) }),
            QStringLiteral("datetime_geq: \"2025-03-17T00:00:00Z\"")));
        QVERIFY(m_fake->answerGraphQL(workers,
            FakeCloudflare::Answer::withRows({ day("2025-03-20", 0.5e6) }),
            QStringLiteral("datetime_geq: \"2025-03-20T00:00:00Z\"")));
        auto usageSettings = settings(Plan::Paid);
        usageSettings.cycleDay = 17;
        const auto result = fetchAt(now, usageSettings);
        QVERIFY(result.ok());
        const auto &snapshot = result.value();
        QCOMPARE(snapshot.cycleStart, utc("2025-03-17T00:00:00"));
        QCOMPARE(snapshot.cycle().end, utc("2025-04-17T00:00:00"));

        const auto sent = sentQueries(m_fake->requests());
        QCOMPARE(sent.size(), 48);
        QCOMPARE(sent.filter(QStringLiteral("2025-03-01")).size(), 0);
        QCOMPARE(sent.filter(QStringLiteral("date_geq: \"2025-03-17\", date_leq: \"2025-03-20\""))
                     .size(),
            sent.filter(QStringLiteral("date_geq:")).size() / 2);
        for (const auto &query : sent)
            QVERIFY2(query.contains(QStringLiteral(" date }")), qPrintable(query));

        const auto &requests = valueOf(snapshot, "workerRequests");
        QCOMPARE(requests.today, 0.5e6);
        QCOMPARE(requests.month, 6.5e6);
        const QList<DailyFigure> days { { QDate(2025, 3, 17), 1e6 }, { QDate(2025, 3, 18), 2e6 },
            { QDate(2025, 3, 19), 3e6 }, { QDate(2025, 3, 20), 0.5e6 } };
        QCOMPARE(requests.daily, days);
        // Three complete days at 2 million on average, 27.5 days left.
        QCOMPARE(requests.projected, std::optional(6.5e6 + 2e6 * 27.5));
        const auto entry = *entryFor(QStringLiteral("workerRequests"));
        QCOMPARE(requests.limit, entry.paidIncluded);
        QVERIFY(snapshot.projectedOverageUSD);
        QVERIFY(qFuzzyCompare(*snapshot.projectedOverageUSD,
            (*requests.projected - *entry.paidIncluded) * *entry.paidPriceUSD
                / *entry.paidPricePer));
        // Rows without usage have no days and project to nothing more.
        QCOMPARE(valueOf(snapshot, "kvReads").daily, QList<DailyFigure>());
        QCOMPARE(valueOf(snapshot, "kvReads").projected, std::optional(0.0));
        QCOMPARE(valueOf(snapshot, "kvStorage").projected, std::nullopt);
    }

    void revokedTokenFailsTheWholeCall()
    {
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(403)));
        const auto result = fetch();
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::GraphQL);
        QCOMPARE(result.error().message(), QStringLiteral("Cloudflare answered HTTP 403."));
        QCOMPARE(m_fake->requests().size(), 48); // none cancelled, none retried
    }

    void firstMetricSpeaksForAllFailures()
    {
        QVERIFY(m_fake->answerGraphQL(
            "workersInvocationsAdaptive", FakeCloudflare::Answer::withStatus(503)));
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::errors({ "nope" })));
        const auto result = fetch();
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(), QStringLiteral("Cloudflare answered HTTP 503."));
    }

    void failedReadingsStayWithTheirMetric()
    {
        const auto kv = QStringLiteral("kvOperationsAdaptiveGroups");
        QVERIFY(m_fake->answerGraphQL(kv, FakeCloudflare::Answer::withStatus(500), monthFilter));
        const auto workers = QStringLiteral("workersInvocationsAdaptive");
        QVERIFY(
            m_fake->answerGraphQL(workers, FakeCloudflare::Answer::withStatus(403), todayFilter));
        QVERIFY(
            m_fake->answerGraphQL(workers, FakeCloudflare::Answer::withStatus(500), monthFilter));
        QVERIFY(m_fake->answerGraphQL(
            "pagesFunctionsInvocationsAdaptiveGroups", FakeCloudflare::Answer::withStatus(502)));
        QVERIFY(m_fake->answerGraphQL("d1AnalyticsAdaptiveGroups",
            FakeCloudflare::Answer::json(QJsonObject { { "data", QJsonObject() } }), todayFilter));
        const auto result = fetch();
        QVERIFY(result.ok());
        const auto &snapshot = result.value();

        const auto &kvReads = valueOf(snapshot, "kvReads");
        QCOMPARE(kvReads.today, 0.0);
        QCOMPARE(kvReads.month, std::nullopt);
        QCOMPARE(kvReads.error, QStringLiteral("Cloudflare answered HTTP 500."));
        const auto &requests = valueOf(snapshot, "workerRequests");
        QCOMPARE(requests.today, std::nullopt);
        QCOMPARE(requests.month, std::nullopt);
        QCOMPARE(requests.error, QStringLiteral("Cloudflare answered HTTP 403.")); // today's wins
        const auto &d1 = valueOf(snapshot, "d1RowsRead");
        QCOMPARE(d1.today, std::nullopt);
        QCOMPARE(d1.month, 0.0);
        QCOMPARE(d1.error, QStringLiteral("Unexpected response for d1AnalyticsAdaptiveGroups"));
        const auto &storage = valueOf(snapshot, "doStorage");
        QCOMPARE(storage.error, std::nullopt);
        QCOMPARE(storage.today, 0.0);
    }

    // An earlier metric's answers are held back; the others, sent on the
    // connections left, answer at once.
    void catalogOrderWhenTheLastMetricAnswersFirst()
    {
        const QString earlier = QStringLiteral("aiInferenceAdaptiveGroups");
        QVERIFY(m_fake->answerGraphQL(earlier, FakeCloudflare::Answer::withRows({}, 1000)));
        QVERIFY(m_fake->answerGraphQL("containersMetricsAdaptiveGroups",
            FakeCloudflare::Answer::withRows(
                { QJsonObject { { "sum", QJsonObject { { "txBytes", 7 } } } } }, 0)));
        const auto result = fetch();
        QVERIFY(result.ok());
        QCOMPARE(ids(result.value().values), catalogIDs());
        QCOMPARE(result.value().values.last().today, 7.0);

        // The last metric's answers really did come before the earlier one's.
        double lastMetricAnswered = 0;
        double earlierAnswered = std::numeric_limits<double>::infinity();
        for (const auto &request : m_fake->requests()) {
            if (request.dataset() == QLatin1String("containersMetricsAdaptiveGroups"))
                lastMetricAnswered = std::max(lastMetricAnswered, *request.answeredMs);
            else if (request.dataset() == earlier)
                earlierAnswered = std::min(earlierAnswered, *request.answeredMs);
        }
        QVERIFY(lastMetricAnswered < earlierAnswered);
    }

    // Writes, deletes and lists each have their own allowance: 800 writes and
    // 800 lists are 80 % of the free plan's daily figure each, not 160 %.
    void kvOperationsLandInTheirOwnRows()
    {
        const auto kvRow = [](const char *action, int requests) {
            return QJsonObject { { "sum", QJsonObject { { "requests", requests } } },
                { "dimensions", QJsonObject { { "actionType", action } } } };
        };
        QVERIFY(m_fake->answerGraphQL("kvOperationsAdaptiveGroups",
            FakeCloudflare::Answer::withRows({ kvRow("read", 5), kvRow("write", 800),
                kvRow("delete", 3), kvRow("list", 800) })));
        const auto result = fetch();
        QVERIFY(result.ok());
        const QList<std::pair<QString, double>> expected { { "kvReads", 5 }, { "kvWrites", 800 },
            { "kvDeletes", 3 }, { "kvLists", 800 } };
        for (const auto &[id, count] : expected) {
            const auto &value = valueOf(result.value(), id);
            QCOMPARE(value.today, count);
            QCOMPARE(value.month, count);
            QVERIFY(!value.error);
        }
        QCOMPARE(fraction(valueOf(result.value(), "kvWrites"), Plan::Free), 0.8);
        QCOMPARE(fraction(valueOf(result.value(), "kvLists"), Plan::Free), 0.8);
        // One answer per window serves all four rows.
        QCOMPARE(
            sentQueries(m_fake->requests()).filter("rows: kvOperationsAdaptiveGroups(").size(), 2);
    }

    // Durable Object duration, R2, Queues and Vectorize, each from its own
    // dataset: R2's operations split into Class A and B by action type (free
    // deletes in neither), storage levels the largest of each bucket or
    // index, added up.
    void newProductRows()
    {
        const auto sum = [](const char *field, double amount) {
            return QJsonObject { { "sum", QJsonObject { { field, amount } } } };
        };
        const auto r2Operation = [](const char *action, int requests) {
            return QJsonObject { { "sum", QJsonObject { { "requests", requests } } },
                { "dimensions", QJsonObject { { "actionType", action } } } };
        };
        const auto level
            = [](const char *field, const char *dimension, const char *group, double amount) {
                  return QJsonObject { { "max", QJsonObject { { field, amount } } },
                      { "dimensions", QJsonObject { { dimension, group } } } };
              };
        using A = FakeCloudflare::Answer;
        QVERIFY(m_fake->answerGraphQL("durableObjectsPeriodicGroups",
            A::withRows({ sum("duration", 1250.5), sum("duration", 49.5) })));
        QVERIFY(m_fake->answerGraphQL("r2OperationsAdaptiveGroups",
            A::withRows({ r2Operation("PutObject", 40), r2Operation("ListObjects", 2),
                r2Operation("GetObject", 900), r2Operation("HeadObject", 100),
                r2Operation("DeleteObject", 7000), r2Operation("AbortMultipartUpload", 5) })));
        QVERIFY(m_fake->answerGraphQL("r2StorageAdaptiveGroups",
            A::withRows({ level("payloadSize", "bucketName", "media", 4e9),
                level("payloadSize", "bucketName", "media", 6e9),
                level("payloadSize", "bucketName", "logs", 1e9) })));
        QVERIFY(m_fake->answerGraphQL("queueMessageOperationsAdaptiveGroups",
            A::withRows({ sum("billableOperations", 3000), sum("billableOperations", 600) })));
        QVERIFY(m_fake->answerGraphQL("vectorizeQueriesAdaptiveGroups",
            A::withRows({ sum("queriedVectorDimensions", 3.84e6) })));
        QVERIFY(m_fake->answerGraphQL("vectorizeStorageAdaptiveGroups",
            A::withRows({ level("storedVectorDimensions", "vectorizeIndexId", "a", 1e6),
                level("storedVectorDimensions", "vectorizeIndexId", "a", 2e6),
                level("storedVectorDimensions", "vectorizeIndexId", "b", 5e5) })));
        const auto result = fetch(settings(Plan::Paid));
        QVERIFY(result.ok());
        const QList<std::pair<QString, double>> expected { { "doDuration", 1300 },
            { "r2ClassA", 42 }, { "r2ClassB", 1000 }, { "r2Storage", 7e9 },
            { "queueOperations", 3600 }, { "vectorizeQueried", 3.84e6 },
            { "vectorizeStored", 2.5e6 } };
        for (const auto &[id, amount] : expected) {
            const auto &value = valueOf(result.value(), id);
            QCOMPARE(value.today, amount);
            QCOMPARE(value.month, amount);
            QVERIFY(!value.error);
            QCOMPARE(value.limit, limitFor(*catalogSpec(id), Plan::Paid, m_now));
        }
        QCOMPARE(valueOf(result.value(), "doDuration").unit, QStringLiteral("GB-s"));
    }

    // Workflows steps and storage from one answer per window (storage the
    // largest day's state, steps every day's added), Browser Run's session
    // time in hours and the bytes the account's containers sent.
    void workersPlatformRows()
    {
        const auto day = [](const char *date, QJsonObject sum) {
            return QJsonObject { { "sum", sum },
                { "dimensions", QJsonObject { { "date", date } } } };
        };
        using A = FakeCloudflare::Answer;
        QVERIFY(m_fake->answerGraphQL("workflowsAdaptiveGroups",
            A::withRows({ day("2025-03-12", { { "stepCount", 200000 }, { "storageRate", 3e8 } }),
                day("2025-03-12", { { "stepCount", 100000 }, { "storageRate", 2e8 } }),
                day("2025-03-13", { { "stepCount", 250000 }, { "storageRate", 4e8 } }),
                day("2025-03-14", { { "stepCount", 50000 }, { "storageRate", 1e8 } }) })));
        QVERIFY(m_fake->answerGraphQL("browserRenderingBrowserTimeUsageAdaptiveGroups",
            A::withRows({ day("2025-03-13", { { "totalSessionDurationMs", 5.4e6 } }),
                day("2025-03-14", { { "totalSessionDurationMs", 1.8e6 } }) })));
        QVERIFY(m_fake->answerGraphQL("containersMetricsAdaptiveGroups",
            A::withRows({ day("2025-03-14", { { "txBytes", 2e11 }, { "rxBytes", 9e12 } }) })));
        const auto result = fetch(settings(Plan::Paid));
        QVERIFY(result.ok());
        const auto &snapshot = result.value();
        const QList<std::pair<QString, double>> expected { { "workflowSteps", 600000 },
            { "workflowStorage", 5e8 }, { "browserHours", 2 }, { "containerEgress", 2e11 } };
        for (const auto &[id, amount] : expected) {
            const auto &value = valueOf(snapshot, id);
            QVERIFY(!value.error);
            QVERIFY(value.month);
            QVERIFY(qFuzzyCompare(*value.month, amount));
            QCOMPARE(value.limit, limitFor(*catalogSpec(id), Plan::Paid, m_now));
        }
        QCOMPARE(valueOf(snapshot, "browserHours").unit, QStringLiteral("hours"));
        QCOMPARE(valueOf(snapshot, "workflowStorage").projected, std::nullopt);
        QVERIFY(valueOf(snapshot, "workflowSteps").projected);
        // 100,000 steps past the 500,000 included, at $0.80 per 100,000.
        QVERIFY(qFuzzyCompare(*snapshot.estimatedOverageUSD, 0.8));
        QCOMPARE(
            sentQueries(m_fake->requests()).filter("rows: workflowsAdaptiveGroups(").size(), 2);
    }

    // Cloudflare's billed figures, read once beside the queries on the paid
    // plan. A token without Billing Read, an answer of an unknown shape or
    // an error leave the estimate standing alone; fields not read are
    // ignored.
    void billedFigures_data()
    {
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        QTest::addColumn<bool>("billed");
        // The period's end: BillingPeriodEnd, else the last ChargePeriodEnd.
        QTest::addColumn<QDateTime>("until");
        const auto periodEnd = utc("2025-04-01T00:00:00");
        const QDateTime none;
        using A = FakeCloudflare::Answer;
        const auto sample = FakeCloudflare::documentedBillingAnswer();
        auto extended = sample;
        auto records = extended.value("result").toArray();
        auto record = records.first().toObject();
        record.insert("SkuPriceDetails", QJsonObject { { "tier", 2 } });
        records.replace(0, record);
        extended.insert("result", records);
        extended.insert("result_info", QJsonObject { { "count", 2 } });
        auto unnamed = sample;
        records = unnamed.value("result").toArray();
        record = records.first().toObject();
        record.remove("ServiceName");
        records.replace(0, record);
        unnamed.insert("result", records);
        auto older = sample;
        records = older.value("result").toArray();
        for (qsizetype index = 0; index < records.size(); ++index) {
            auto first = records.at(index).toObject();
            first.remove("BilledCost");
            first.remove("BillingPeriodEnd");
            records.replace(index, first);
        }
        older.insert("result", records);
        QTest::newRow("token without Billing Read") << A::withStatus(403) << false << none;
        QTest::newRow("first published shape, ContractedCost")
            << A::json(older) << true << utc("2025-03-14T00:00:00");
        QTest::newRow("error 9109 with HTTP 200") << A::json(QJsonObject { { "success", false },
            { "errors",
                QJsonArray { QJsonObject { { "code", 9109 },
                    { "message", "Unauthorized to access requested resource" } } } },
            { "result", QJsonValue::Null } }) << false
                                                  << none;
        QTest::newRow("documented answer") << A::json(sample) << true << periodEnd;
        QTest::newRow("unknown fields") << A::json(extended) << true << periodEnd;
        QTest::newRow("result not a list")
            << A::json(QJsonObject { { "success", true }, { "result", QJsonObject() } }) << false
            << none;
        QTest::newRow("record without ServiceName") << A::json(unnamed) << false << none;
        QTest::newRow("server error") << A::withStatus(500) << false << none;
        QTest::newRow("not JSON") << A::rawBody("<html>") << false << none;
    }

    void billedFigures()
    {
        QFETCH(FakeCloudflare::Answer, answer);
        QFETCH(bool, billed);
        QFETCH(QDateTime, until);
        QVERIFY(m_fake->answerBilling(answer));
        const auto result = fetch(settings(Plan::Paid));
        QVERIFY(result.ok());
        const auto &snapshot = result.value();
        QVERIFY(snapshot.estimatedOverageUSD);
        QCOMPARE(valueOf(snapshot, "workerRequests").month, 0.0);
        QVERIFY(!valueOf(snapshot, "workerRequests").error);
        const auto sent = m_fake->requests();
        const auto billing
            = std::count_if(sent.begin(), sent.end(), [](const FakeCloudflare::Request &request) {
                  return request.path
                      == "/client/v4/accounts/" + accountID.toLower() + "/billable-usage";
              });
        QCOMPARE(billing, 1);
        QCOMPARE(bool(snapshot.billedUSD), billed);
        QCOMPARE(bool(valueOf(snapshot, "workerRequests").billed), billed);
        if (!billed) {
            for (const auto &value : snapshot.values)
                QCOMPARE(value.billed, std::nullopt);
            QCOMPARE(billedText(snapshot), QString());
            return;
        }
        QVERIFY(qFuzzyCompare(*snapshot.billedUSD, 1.4));
        QCOMPARE(snapshot.billedFrom, utc("2025-03-01T00:00:00"));
        QCOMPARE(snapshot.billedUntil, until);
        QCOMPARE(valueOf(snapshot, "workerRequests").billed, 12e6);
        QCOMPARE(valueOf(snapshot, "workflowSteps").billed, 6e5);
        // Rows Cloudflare reported nothing for carry no billed figure.
        QCOMPARE(valueOf(snapshot, "kvReads").billed, std::nullopt);
        // The period's end is exclusive: its last day is the one before.
        QCOMPARE(billedText(snapshot),
            QStringLiteral("Cloudflare billed $1.40 for Mar 1 \u2013 ")
                + formatShortDate(until.addDays(-1).date()));
        const auto stored = UsageSnapshot::fromJson(snapshot.toJson());
        QVERIFY(stored);
        QCOMPARE(*stored, snapshot);
    }

    // A billed figure more than 10 % off the estimate says so on its row;
    // one within 10 % says nothing.
    void billedFigureDiffers()
    {
        const auto sum = [](const char *field, double amount) {
            return QJsonObject { { "sum", QJsonObject { { field, amount } } },
                { "dimensions", QJsonObject { { "date", "2025-03-14" } } } };
        };
        using A = FakeCloudflare::Answer;
        QVERIFY(m_fake->answerGraphQL(
            "workersInvocationsAdaptive", A::withRows({ sum("requests", 10e6) })));
        QVERIFY(m_fake->answerGraphQL(
            "workflowsAdaptiveGroups", A::withRows({ sum("stepCount", 570000) })));
        QVERIFY(m_fake->answerBilling(A::json(FakeCloudflare::documentedBillingAnswer())));
        const auto result = fetch(settings(Plan::Paid));
        QVERIFY(result.ok());
        QCOMPARE(billedDifferenceText(valueOf(result.value(), "workerRequests")),
            QStringLiteral("Cloudflare billed 12.0M, 20% above this estimate."));
        QCOMPARE(billedDifferenceText(valueOf(result.value(), "workflowSteps")), QString());
        QCOMPARE(billedDifferenceText(valueOf(result.value(), "kvReads")), QString());
    }

    // A failing billing API is logged once, not at every refresh.
    void billingProblemNotedOnce()
    {
        QVERIFY(m_fake->answerBilling(FakeCloudflare::Answer::withStatus(502)));
        QTest::ignoreMessage(QtWarningMsg,
            "Cloudflare's billed figures are left out: Cloudflare answered HTTP 502.");
        QVERIFY(fetch(settings(Plan::Paid)).ok());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("billed figures")));
        QVERIFY(fetch(settings(Plan::Paid)).ok());
    }

    // The free plan has no bill: its refresh never asks for one.
    void noBillingOnTheFreePlan()
    {
        QVERIFY(m_fake->answerBilling(
            FakeCloudflare::Answer::json(FakeCloudflare::documentedBillingAnswer())));
        const auto result = fetch(settings(Plan::Free));
        QVERIFY(result.ok());
        QCOMPARE(result.value().billedUSD, std::nullopt);
        for (const auto &request : m_fake->requests())
            QVERIFY2(!request.path.endsWith("/billable-usage"), qPrintable(request.path));
    }

    // An account without R2, Queues or Vectorize gets empty answers: its rows
    // read 0 without an error, and the refresh stands. On the free plan R2
    // and Vectorize carry their monthly allowance and are judged by the month.
    void productAbsentFromTheAccount()
    {
        const auto result = fetch(settings(Plan::Free));
        QVERIFY(result.ok());
        for (const char *id : { "doDuration", "r2Storage", "r2ClassA", "r2ClassB",
                 "queueOperations", "vectorizeQueried", "vectorizeStored", "workflowSteps",
                 "workflowStorage", "browserHours" }) {
            const auto &value = valueOf(result.value(), id);
            QCOMPARE(value.today, 0.0);
            QCOMPARE(value.month, 0.0);
            QVERIFY(!value.error);
            QVERIFY(value.limit);
            QCOMPARE(value.monthlyLimit,
                QByteArray(id).startsWith("r2") || QByteArray(id).startsWith("vectorize"));
        }
    }

    // Cloudflare's rate limit, from one answer or all, fails the whole
    // refresh with the wait it asked for (Retry-After, or the message's),
    // five minutes without either.
    void rateLimit_data()
    {
        QTest::addColumn<QString>("dataset"); // empty: every query
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        QTest::addColumn<int>("wait");
        QTest::addColumn<QString>("message");
        using A = FakeCloudflare::Answer;
        auto withRetryAfter = [](A answer, const char *value) {
            answer.headers.append({ QStringLiteral("Retry-After"), QString::fromLatin1(value) });
            return answer;
        };
        const auto fiveMinutes
            = QStringLiteral("Cloudflare's rate limit was reached; trying again in 5 min.");
        QTest::newRow("429 everywhere, no Retry-After")
            << "" << A::withStatus(429) << 300 << fiveMinutes;
        QTest::newRow("429 on one dataset, Retry-After 90")
            << "r2StorageAdaptiveGroups" << withRetryAfter(A::withStatus(429), "90") << 90
            << "Cloudflare's rate limit was reached; trying again in 2 min.";
        QTest::newRow("Retry-After beyond an hour is cut")
            << "" << withRetryAfter(A::withStatus(429), "86400") << 3600
            << "Cloudflare's rate limit was reached; trying again in 60 min.";
        QTest::newRow("GraphQL error naming its wait")
            << "kvOperationsAdaptiveGroups"
            << A::errors({ "Rate limiter budget depleted. Please try again after 3 minutes." })
            << 180 << "Cloudflare's rate limit was reached; trying again in 3 min.";
        QTest::newRow("GraphQL error, Retry-After wins")
            << "" << withRetryAfter(A::errors({ "rate limiter budget depleted" }), "30") << 30
            << "Cloudflare's rate limit was reached; trying again in 1 min.";
    }

    void rateLimit()
    {
        QFETCH(QString, dataset);
        QFETCH(FakeCloudflare::Answer, answer);
        QVERIFY(m_fake->answerGraphQL(dataset, answer));
        const auto result = fetch();
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::RateLimited);
        QTEST(result.error().waitSeconds(), "wait");
        QTEST(result.error().message(), "message");
        QCOMPARE(m_fake->requests().size(), 48); // none retried
    }

    // "DO storage" is the key-value-backed figure plus the largest SQLite
    // figure of each namespace; a failed half leaves the other standing.
    void durableObjectStorage_data()
    {
        QTest::addColumn<FakeCloudflare::Answer>("keyValue");
        QTest::addColumn<FakeCloudflare::Answer>("sqlite");
        QTest::addColumn<QVariant>("expected"); // invalid: absent
        QTest::addColumn<QString>("error");
        using A = FakeCloudflare::Answer;
        const auto kvBacked = [](double bytes) {
            return A::withRows(
                { QJsonObject { { "max", QJsonObject { { "storedBytes", bytes } } } } });
        };
        const auto sqlRow = [](const char *ns, double bytes) {
            return QJsonObject { { "max", QJsonObject { { "storedBytes", bytes } } },
                { "dimensions", QJsonObject { { "namespaceId", ns } } } };
        };
        const auto http500 = QStringLiteral("Cloudflare answered HTTP 500.");
        QTest::newRow("SQLite only")
            << A::withRows({}) << A::withRows({ sqlRow("a", 100) }) << QVariant(100.0) << "";
        QTest::newRow("key-value only") << kvBacked(70) << A::withRows({}) << QVariant(70.0) << "";
        QTest::newRow("both") << kvBacked(70) << A::withRows({ sqlRow("a", 100) })
                              << QVariant(170.0) << "";
        QTest::newRow("several namespaces")
            << kvBacked(0)
            << A::withRows({ sqlRow("a", 10), sqlRow("b", 5), sqlRow("a", 30), sqlRow("c", 1) })
            << QVariant(36.0) << "";
        QTest::newRow("SQLite fails")
            << kvBacked(70) << A::withStatus(500) << QVariant(70.0) << http500;
        QTest::newRow("key-value fails") << A::withStatus(500) << A::withRows({ sqlRow("a", 100) })
                                         << QVariant(100.0) << http500;
        QTest::newRow("both fail")
            << A::withStatus(500) << A::errors({ "no SQLite" }) << QVariant() << http500;
    }

    void durableObjectStorage()
    {
        QFETCH(FakeCloudflare::Answer, keyValue);
        QFETCH(FakeCloudflare::Answer, sqlite);
        QFETCH(QVariant, expected);
        QFETCH(QString, error);
        QVERIFY(m_fake->answerGraphQL("durableObjectsStorageGroups", keyValue));
        QVERIFY(m_fake->answerGraphQL("durableObjectsSqlStorageGroups", sqlite));
        const auto result = fetch();
        QVERIFY(result.ok());
        const auto &storage = valueOf(result.value(), "doStorage");
        const auto reading = expected.isValid() ? std::optional(expected.toDouble()) : std::nullopt;
        QCOMPARE(storage.today, reading);
        QCOMPARE(storage.month, reading);
        QCOMPARE(storage.error.value_or(QString()), error);
    }

    // Pages Functions requests are billed as Worker requests; a Worker filter
    // names one Worker, so they count only without one.
    void pagesFunctionsCountAsWorkerRequests_data()
    {
        QTest::addColumn<QString>("worker");
        QTest::addColumn<bool>("pagesFail");
        QTest::addColumn<double>("requests");
        QTest::addColumn<QString>("error");
        QTest::newRow("all Workers") << "" << false << 425.0 << "";
        QTest::newRow("one Worker") << "api" << false << 400.0 << "";
        QTest::newRow("Pages Functions failing")
            << "" << true << 400.0 << "Cloudflare answered HTTP 502.";
        QTest::newRow("one Worker, Pages Functions failing") << "api" << true << 400.0 << "";
    }

    void pagesFunctionsCountAsWorkerRequests()
    {
        QFETCH(QString, worker);
        QFETCH(bool, pagesFail);
        QVERIFY(m_fake->answerGraphQL("workersInvocationsAdaptive",
            FakeCloudflare::Answer::withRows(
                { QJsonObject { { "sum", QJsonObject { { "requests", 400 } } } } })));
        QVERIFY(m_fake->answerGraphQL("pagesFunctionsInvocationsAdaptiveGroups",
            pagesFail ? FakeCloudflare::Answer::withStatus(502)
                      : FakeCloudflare::Answer::withRows(
                          { QJsonObject { { "sum", QJsonObject { { "requests", 20 } } } },
                              QJsonObject { { "sum", QJsonObject { { "requests", 5 } } } } })));
        const auto result = fetch(settings(Plan::Free, worker));
        QVERIFY(result.ok());
        const auto &requests = valueOf(result.value(), "workerRequests");
        QTEST(*requests.today, "requests");
        QTEST(*requests.month, "requests");
        QTEST(requests.error.value_or(QString()), "error");
        QCOMPARE(valueOf(result.value(), "workerErrors").today, 0.0); // errors stay Workers'
    }

    void storageRowsSumTheirNamespacesAndDatabases()
    {
        const auto storageRow
            = [](const char *field, const char *dimension, const char *group, double bytes) {
                  return QJsonObject { { "max", QJsonObject { { field, bytes } } },
                      { "dimensions", QJsonObject { { dimension, group } } } };
              };
        QVERIFY(m_fake->answerGraphQL("kvStorageAdaptiveGroups",
            FakeCloudflare::Answer::withRows({ storageRow("byteCount", "namespaceId", "a", 3e8),
                storageRow("byteCount", "namespaceId", "b", 9e8) })));
        QVERIFY(m_fake->answerGraphQL("d1StorageAdaptiveGroups",
            FakeCloudflare::Answer::withRows(
                { storageRow("databaseSizeBytes", "databaseId", "x", 4e9),
                    storageRow("databaseSizeBytes", "databaseId", "y", 3.5e9) })));
        const auto result = fetch(settings(Plan::Paid));
        QVERIFY(result.ok());
        QCOMPARE(valueOf(result.value(), "kvStorage").month, 1.2e9);
        QCOMPARE(valueOf(result.value(), "d1Storage").month, 7.5e9);
        QCOMPARE(valueOf(result.value(), "kvStorage").unit, QStringLiteral("bytes"));
        // Past the included 1 GB and 5 GB: 0.2 GB at $0.50 and 2.5 GB at $0.75.
        QCOMPARE(*result.value().estimatedOverageUSD, 0.1 + 1.875);
    }

    // Answers under the cap that each parse to a tree many times their size
    // are read. (That each tree is freed once read is measured by
    // tallyglass-bench-client.)
    void heavyAnswersUnderTheCapAreRead()
    {
        QByteArray pad;
        for (int i = 0; i < 64 * 1024; ++i)
            pad += "[0],";
        pad.chop(1);
        const auto body = R"({"data":{"viewer":{"accounts":[{"rows":[]}]},"pad":[)" + pad + "]}}";
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::rawBody(body)));
        QVERIFY(run(CloudflareClient::fetchUsage(client(&m_network, *m_fake), m_now)).ok());
    }

    void refusedTransportFailsTheWholeCall()
    {
        const CloudflareClient remote(
            &m_network, settings(), QUrl("http://api.example.invalid/client/v4/graphql"));
        const auto result = run(CloudflareClient::fetchUsage(remote, m_now));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(),
            QStringLiteral(
                "Refusing to send the API token over plain HTTP to api.example.invalid."));
    }
};

QTEST_GUILESS_MAIN(FetchUsageTest)
#include "tst_fetchusage.moc"
