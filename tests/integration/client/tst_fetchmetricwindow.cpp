#include "Catalog.h"
#include "ClientFixture.h"
#include "TestClock.h"

#include <QJsonArray>
#include <QTest>

using namespace Tallyglass;
using namespace ClientFixture;
using Tallyglass::Test::utc;

namespace {

QJsonObject row(const char *aggregate, const char *field, QJsonValue value)
{
    return QJsonObject { { aggregate, QJsonObject { { field, value } } } };
}

QJsonObject kvRow(QJsonValue actionType, double requests)
{
    auto result = row("sum", "requests", requests);
    QJsonObject dimensions;
    if (!actionType.isUndefined())
        dimensions["actionType"] = actionType;
    result["dimensions"] = dimensions;
    return result;
}

// A storage row: max.<field> of one namespace or database.
QJsonObject grouped(const char *field, const char *dimension, const char *group, double bytes)
{
    auto result = row("max", field, bytes);
    result["dimensions"] = QJsonObject { { dimension, group } };
    return result;
}

QJsonObject answerData(QJsonValue viewer)
{
    return QJsonObject { { "data", QJsonObject { { "viewer", viewer } } } };
}

QJsonObject accountsAnswer(QJsonValue accounts)
{
    return answerData(QJsonObject { { "accounts", accounts } });
}

} // namespace

// How one window of one metric is read from Cloudflare's answer.
class FetchMetricWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        m_fake = FakeCloudflare::start(error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void init() { QVERIFY(m_fake->reset()); }

    void readings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        QTest::addColumn<double>("expected");
        using A = FakeCloudflare::Answer;

        QTest::newRow("empty rows give 0") << "workerRequests" << A::withRows({}) << 0.0;
        QTest::newRow("sum in order")
            << "workerRequests"
            << A::withRows({ row("sum", "requests", 1), row("sum", "requests", 2.5),
                   row("sum", "requests", 3) })
            << 6.5;
        QTest::newRow("CPU microseconds to milliseconds")
            << "workerCPUTime"
            << A::withRows({ row("sum", "cpuTimeUs", 2000000), row("sum", "cpuTimeUs", 500000) })
            << 2500.0;
        QTest::newRow("storage is the maximum")
            << "doStorage"
            << A::withRows({ row("max", "storedBytes", 10), row("max", "storedBytes", 30),
                   row("max", "storedBytes", 20) })
            << 30.0;
        QTest::newRow("storage without rows") << "doStorage" << A::withRows({}) << 0.0;
        const QJsonArray kv { kvRow("read", 5), kvRow("write", 2), kvRow("delete", 1) };
        QTest::newRow("KV reads") << "kvReads" << A::withRows(kv) << 5.0;
        QTest::newRow("KV writes: write only") << "kvWrites" << A::withRows(kv) << 2.0;
        QTest::newRow("KV deletes") << "kvDeletes" << A::withRows(kv) << 1.0;
        QTest::newRow("KV lists: none") << "kvLists" << A::withRows(kv) << 0.0;
        const QJsonArray mixed { kvRow("Read", 10), kvRow("LIST", 4), kvRow("write", 2),
            kvRow(QJsonValue::Undefined, 100), kvRow(7, 1000), kvRow("readwrite", 50) };
        QTest::newRow("KV reads, any case") << "kvReads" << A::withRows(mixed) << 10.0;
        QTest::newRow("KV writes, any case") << "kvWrites" << A::withRows(mixed) << 2.0;
        QTest::newRow("KV lists, any case") << "kvLists" << A::withRows(mixed) << 4.0;
        // The largest figure of each namespace or database, the groups added.
        const QJsonArray namespaces { grouped("byteCount", "namespaceId", "a", 10),
            grouped("byteCount", "namespaceId", "b", 300),
            grouped("byteCount", "namespaceId", "a", 40),
            grouped("byteCount", "namespaceId", "b", 200) };
        QTest::newRow("KV storage: largest per namespace, summed")
            << "kvStorage" << A::withRows(namespaces) << 340.0;
        QTest::newRow("KV storage, one namespace")
            << "kvStorage" << A::withRows({ grouped("byteCount", "namespaceId", "a", 7) }) << 7.0;
        QTest::newRow("D1 storage: summed over databases")
            << "d1Storage"
            << A::withRows({ grouped("databaseSizeBytes", "databaseId", "x", 1000),
                   grouped("databaseSizeBytes", "databaseId", "y", 24),
                   grouped("databaseSizeBytes", "databaseId", "x", 999) })
            << 1024.0;
        QTest::newRow("D1 storage without rows") << "d1Storage" << A::withRows({}) << 0.0;
        QTest::newRow("rows without a number are skipped")
            << "d1RowsRead"
            << A::withRows({ row("sum", "rowsRead", "5"), row("sum", "rowsRead", true),
                   row("sum", "rowsRead", QJsonValue::Null), row("sum", "other", 9),
                   QJsonObject { { "sum", 3 } }, QJsonObject(), row("sum", "rowsRead", 4) })
            << 4.0;
        QTest::newRow("max of negatives")
            << "doStorage"
            << A::withRows({ row("max", "storedBytes", -5), row("max", "storedBytes", -2) })
            << -2.0;
    }

    void readings()
    {
        QFETCH(QString, id);
        QFETCH(FakeCloudflare::Answer, answer);
        QVERIFY(m_fake->answerGraphQL({}, answer));
        const auto result = run(CloudflareClient::fetchMetricWindow(client(&m_network, *m_fake),
            *catalogSpec(id), utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")));
        QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message()));
        QTEST(result.value(), "expected");
    }

    void unexpectedAnswers_data()
    {
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        using A = FakeCloudflare::Answer;
        QTest::newRow("no data") << A::json(QJsonObject());
        QTest::newRow("no viewer") << A::json(QJsonObject { { "data", QJsonObject() } });
        QTest::newRow("viewer not an object") << A::json(answerData(QJsonArray()));
        QTest::newRow("no accounts") << A::json(answerData(QJsonObject()));
        QTest::newRow("empty accounts") << A::json(accountsAnswer(QJsonArray()));
        QTest::newRow("accounts not a list") << A::json(accountsAnswer(QJsonObject()));
        QTest::newRow("accounts of numbers") << A::json(accountsAnswer(QJsonArray { 1 }));
        QTest::newRow("no rows") << A::json(accountsAnswer(QJsonArray { QJsonObject() }));
        QTest::newRow("rows not a list")
            << A::json(accountsAnswer(QJsonArray { QJsonObject { { "rows", QJsonObject() } } }));
        QTest::newRow("rows not all objects") << A::json(accountsAnswer(QJsonArray {
            QJsonObject { { "rows", QJsonArray { row("sum", "requests", 1), 2 } } } }));
    }

    void unexpectedAnswers()
    {
        QFETCH(FakeCloudflare::Answer, answer);
        QVERIFY(m_fake->answerGraphQL({}, answer));
        const auto result = run(CloudflareClient::fetchMetricWindow(client(&m_network, *m_fake),
            *catalogSpec("workerRequests"), utc("2025-03-14T00:00:00"),
            utc("2025-03-14T09:26:53")));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::GraphQL);
        QCOMPARE(result.error().message(),
            QStringLiteral("Unexpected response for workersInvocationsAdaptive"));
    }

    void failuresPassThrough()
    {
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::errors({ "A", "B" })));
        const auto result = run(CloudflareClient::fetchMetricWindow(client(&m_network, *m_fake),
            *catalogSpec("kvReads"), utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(), QStringLiteral("A; B"));
    }

    void sendsTheWindowQuery()
    {
        const auto spec = *catalogSpec("doRowsWritten");
        const auto start = utc("2025-03-01T00:00:00");
        const auto end = utc("2025-03-14T09:26:53");
        QVERIFY(
            run(CloudflareClient::fetchMetricWindow(client(&m_network, *m_fake), spec, start, end))
                .ok());
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().graphqlQuery(),
            client(&m_network, *m_fake).metricQuery(spec, start, end));
    }
};

QTEST_GUILESS_MAIN(FetchMetricWindowTest)
#include "tst_fetchmetricwindow.moc"
