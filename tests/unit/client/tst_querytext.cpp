#include "Catalog.h"
#include "CloudflareClient.h"
#include "HttpTransport.h"
#include "TestClock.h"
#include "TokenCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace Tallyglass;
using Tallyglass::Test::utc;

namespace {

const QString accountID = QStringLiteral("0123456789abcdef0123456789abcdef");

CloudflareClient clientFor(const QString &workerScript = {})
{
    UsageSettings settings;
    settings.accountID = accountID;
    settings.apiToken = QStringLiteral("token");
    settings.workerScript = workerScript;
    return CloudflareClient(
        nullptr, settings, QUrl(QStringLiteral("https://api.example.com/client/v4/graphql")));
}

QString query(
    const char *id, const QDateTime &start, const QDateTime &end, const QString &worker = {})
{
    return clientFor(worker).metricQuery(*catalogSpec(QString::fromLatin1(id)), start, end);
}

} // namespace

class QueryTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kvWritesTodayExample()
    {
        QCOMPARE(query("kvWrites", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")),
            QStringLiteral(
                "{ viewer { accounts(filter: { accountTag: \"0123456789abcdef0123456789abcdef\" }) "
                "{ rows: kvOperationsAdaptiveGroups(limit: 10000, filter: { datetime_geq: "
                "\"2025-03-14T00:00:00Z\", datetime_lt: \"2025-03-14T09:26:53Z\" }) { sum { "
                "requests } dimensions { actionType date } } } } }"));
    }

    void doStorageMonthExample()
    {
        QCOMPARE(query("doStorage", utc("2025-03-01T00:00:00"), utc("2025-03-14T09:26:53")),
            QStringLiteral(
                "{ viewer { accounts(filter: { accountTag: \"0123456789abcdef0123456789abcdef\" }) "
                "{ rows: durableObjectsStorageGroups(limit: 10000, filter: { date_geq: "
                "\"2025-03-01\", date_leq: \"2025-03-14\" }) { max { storedBytes } dimensions { "
                "date } } } } }"));
    }

    // The queries of a refresh's new parts; each text was checked against
    // Cloudflare's schema.
    void partTexts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("part");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("expected");
        const QString prefix = QStringLiteral(
            "{ viewer { accounts(filter: { accountTag: \"0123456789abcdef0123456789abcdef\" }) "
            "{ rows: ");
        QTest::newRow("Pages Functions requests, today")
            << "workerRequests" << 1 << utc("2025-03-14T00:00:00")
            << prefix
                + "pagesFunctionsInvocationsAdaptiveGroups(limit: 10000, filter: { "
                  "datetime_geq: \"2025-03-14T00:00:00Z\", datetime_lt: "
                  "\"2025-03-14T09:26:53Z\" }) { sum { requests } dimensions { date } } } } }";
        QTest::newRow("SQLite DO storage, month") << "doStorage" << 1 << utc("2025-03-01T00:00:00")
                                                  << prefix
                + "durableObjectsSqlStorageGroups(limit: 10000, filter: { date_geq: "
                  "\"2025-03-01\", date_leq: \"2025-03-14\" }) { max { storedBytes } "
                  "dimensions { namespaceId date } } } } }";
        QTest::newRow("KV storage, today") << "kvStorage" << 0 << utc("2025-03-14T00:00:00")
                                           << prefix
                + "kvStorageAdaptiveGroups(limit: 10000, filter: { date_geq: \"2025-03-14\", "
                  "date_leq: \"2025-03-14\" }) { max { byteCount } dimensions { namespaceId date } "
                  "} } } }";
        QTest::newRow("D1 storage, month") << "d1Storage" << 0 << utc("2025-03-01T00:00:00")
                                           << prefix
                + "d1StorageAdaptiveGroups(limit: 10000, filter: { date_geq: \"2025-03-01\", "
                  "date_leq: \"2025-03-14\" }) { max { databaseSizeBytes } dimensions { "
                  "databaseId date } } } } }";
        const QString hours = "filter: { datetimeHour_geq: \"2025-03-01T00:00:00Z\", "
                              "datetimeHour_lt: \"2025-03-14T09:26:53Z\" }) ";
        const QString times = "filter: { datetime_geq: \"2025-03-01T00:00:00Z\", datetime_lt: "
                              "\"2025-03-14T09:26:53Z\" }) ";
        const QString dates = "filter: { date_geq: \"2025-03-01\", date_leq: \"2025-03-14\" }) ";
        const auto month = utc("2025-03-01T00:00:00");
        QTest::newRow("DO duration, month")
            << "doDuration" << 0 << month
            << prefix + "durableObjectsPeriodicGroups(limit: 10000, " + hours
                + "{ sum { duration } dimensions { date } } } } }";
        QTest::newRow("R2 storage, month") << "r2Storage" << 0 << month
                                           << prefix + "r2StorageAdaptiveGroups(limit: 10000, "
                + dates + "{ max { payloadSize } dimensions { bucketName date } } } } }";
        QTest::newRow("R2 Class A, month") << "r2ClassA" << 0 << month
                                           << prefix + "r2OperationsAdaptiveGroups(limit: 10000, "
                + times + "{ sum { requests } dimensions { actionType date } } } } }";
        QTest::newRow("Queues operations, month")
            << "queueOperations" << 0 << month
            << prefix + "queueMessageOperationsAdaptiveGroups(limit: 10000, " + times
                + "{ sum { billableOperations } dimensions { date } } } } }";
        QTest::newRow("queried vector dimensions, month")
            << "vectorizeQueried" << 0 << month
            << prefix + "vectorizeQueriesAdaptiveGroups(limit: 10000, " + hours
                + "{ sum { queriedVectorDimensions } dimensions { date } } } } }";
        QTest::newRow("stored vector dimensions, month")
            << "vectorizeStored" << 0 << month
            << prefix + "vectorizeStorageAdaptiveGroups(limit: 10000, " + dates
                + "{ max { storedVectorDimensions } dimensions { vectorizeIndexId date } } } } }";
        QTest::newRow("Workflows steps, month") << "workflowSteps" << 0 << month
                                                << prefix + "workflowsAdaptiveGroups(limit: 10000, "
                + hours + "{ sum { stepCount storageRate } dimensions { date } } } } }";
        QTest::newRow("Browser Run hours, month")
            << "browserHours" << 0 << month
            << prefix + "browserRenderingBrowserTimeUsageAdaptiveGroups(limit: 10000, " + hours
                + "{ sum { totalSessionDurationMs } dimensions { date } } } } }";
        QTest::newRow("Containers egress, month")
            << "containerEgress" << 0 << month
            << prefix + "containersMetricsAdaptiveGroups(limit: 10000, " + hours
                + "{ sum { txBytes } dimensions { date } } } } }";
    }

    void partTexts()
    {
        QFETCH(QString, id);
        QFETCH(int, part);
        QFETCH(QDateTime, start);
        const auto parts = queryParts(*catalogSpec(id), false);
        QTEST(
            clientFor().metricQuery(parts.at(part), start, utc("2025-03-14T09:26:53")), "expected");
    }

    // The KV operation rows differ only in the action types they count: one
    // text serves all four.
    void kvRowsShareOneText()
    {
        const auto text = query("kvReads", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53"));
        for (const char *id : { "kvWrites", "kvDeletes", "kvLists" })
            QCOMPARE(query(id, utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")), text);
    }

    void workflowsRowsShareOneText()
    {
        QCOMPARE(query("workflowStorage", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")),
            query("workflowSteps", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")));
    }

    void r2OperationRowsShareOneText()
    {
        QCOMPARE(query("r2ClassB", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")),
            query("r2ClassA", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")));
    }

    void workersExample()
    {
        QCOMPARE(clientFor(QStringLiteral("ignored")).workersQuery(utc("2025-03-14T09:26:53")),
            QStringLiteral(
                "{ viewer { accounts(filter: { accountTag: \"0123456789abcdef0123456789abcdef\" }) "
                "{ rows: workersInvocationsAdaptive(limit: 100, filter: { datetime_geq: "
                "\"2025-03-07T09:26:53Z\", datetime_lt: \"2025-03-14T09:26:53Z\" }, orderBy: "
                "[sum_requests_DESC]) { dimensions { scriptName } } } } }"));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("worker");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("expected");
        const auto start = utc("2025-03-14T00:00:00");
        QTest::newRow("hour-granular D1")
            << "d1RowsWritten"
            << "" << start
            << "filter: { datetimeHour_geq: \"2025-03-14T00:00:00Z\", "
               "datetimeHour_lt: \"2025-03-14T09:26:53Z\" })";
        QTest::newRow("hour-granular DO")
            << "doRowsRead"
            << "" << start
            << "filter: { datetimeHour_geq: \"2025-03-14T00:00:00Z\", "
               "datetimeHour_lt: \"2025-03-14T09:26:53Z\" })";
        QTest::newRow("storage today: one date twice")
            << "doStorage"
            << "" << start << "filter: { date_geq: \"2025-03-14\", date_leq: \"2025-03-14\" })";
        QTest::newRow("plain worker name as typed")
            << "workerRequests"
            << "my-worker_2" << start
            << "datetime_lt: \"2025-03-14T09:26:53Z\", scriptName: \"my-worker_2\" })";
        QTest::newRow("quote escaped")
            << "workerRequests"
            << "my\"worker" << start
            << "datetime_lt: \"2025-03-14T09:26:53Z\", scriptName: \"my\\\"worker\" })";
        QTest::newRow("backslash escaped, other characters kept")
            << "workerErrors"
            << "a b\\c'd\u00e9" << start
            << "datetime_lt: \"2025-03-14T09:26:53Z\", scriptName: \"a b\\\\c'd\u00e9\" })";
        QTest::newRow("line break escaped") << "workerErrors"
                                            << "a\nb" << start << "scriptName: \"a\\nb\" })";
        QTest::newRow("no worker filter") << "workerCPUTime"
                                          << "" << start
                                          << "datetime_lt: \"2025-03-14T09:26:53Z\" }) { sum { "
                                             "cpuTimeUs } dimensions { date } } } } }";
        QTest::newRow("KV ignores the worker filter")
            << "kvReads"
            << "my-worker" << start
            << "datetime_lt: \"2025-03-14T09:26:53Z\" }) { sum { requests } dimensions";
        QTest::newRow("DO ignores the worker filter")
            << "doRequests"
            << "my-worker" << start
            << "datetime_lt: \"2025-03-14T09:26:53Z\" }) { sum { requests } dimensions { date } } "
               "} } }";
        QTest::newRow("AI ignores the worker filter")
            << "aiNeurons"
            << "my-worker" << start
            << "datetime_lt: \"2025-03-14T09:26:53Z\" }) { sum { totalNeurons } dimensions { date "
               "} } } } }";
    }

    void filters()
    {
        QFETCH(QString, id);
        QFETCH(QString, worker);
        QFETCH(QDateTime, start);
        QFETCH(QString, expected);
        const auto text
            = clientFor(worker).metricQuery(*catalogSpec(id), start, utc("2025-03-14T09:26:53"));
        QVERIFY2(text.contains(expected), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("scriptName")),
            catalogSpec(id)->byScript && !worker.isEmpty());
    }

    void workerFilterOnlyOnWorkerRows()
    {
        for (const auto &spec : catalog()) {
            const auto text
                = clientFor(QStringLiteral("w"))
                      .metricQuery(spec, utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53"));
            QCOMPARE(text.contains(QStringLiteral("scriptName: \"w\"")), spec.byScript);
        }
    }

    // Moments in another zone, or with milliseconds, are written as the same
    // UTC second: the machine's zone never shows.
    void momentsAreUtcSeconds()
    {
        const auto end = utc("2025-03-14T09:26:53").addMSecs(789);
        const auto local = end.toTimeZone(QTimeZone("Pacific/Kiritimati"));
        const auto west = end.toTimeZone(QTimeZone("America/Los_Angeles"));
        const auto start = utc("2025-03-14T00:00:00").toLocalTime();
        const auto expected
            = query("kvReads", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53"));
        QCOMPARE(query("kvReads", start, local), expected);
        QCOMPARE(query("kvReads", start, west), expected);
        // 23:26 on the 14th in Kiritimati is still the 14th in UTC.
        QCOMPARE(query("doStorage", start, local),
            query("doStorage", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53")));
        QVERIFY(clientFor().workersQuery(local).contains(
            QStringLiteral("datetime_geq: \"2025-03-07T09:26:53Z\"")));
    }

    void urls_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("graphql");
        QTest::addColumn<QString>("accounts");
        QTest::newRow("host") << "https://api.cloudflare.com"
                              << "https://api.cloudflare.com/client/v4/graphql"
                              << "https://api.cloudflare.com/client/v4/accounts?per_page=50";
        QTest::newRow("trailing slash")
            << "https://api.cloudflare.com/"
            << "https://api.cloudflare.com/client/v4/graphql"
            << "https://api.cloudflare.com/client/v4/accounts?per_page=50";
        QTest::newRow("path and port") << "http://127.0.0.1:8080/cf/"
                                       << "http://127.0.0.1:8080/cf/client/v4/graphql"
                                       << "http://127.0.0.1:8080/cf/client/v4/accounts?per_page=50";
    }

    void urls()
    {
        QFETCH(QString, base);
        const auto endpoint = CloudflareClient::endpointFor(QUrl(base));
        QTEST(endpoint.toString(), "graphql");
        QTEST(CloudflareClient(nullptr, UsageSettings(), endpoint).accountsURL().toString(),
            "accounts");
    }

    // The scriptName literal must read back as exactly the typed name; JSON
    // string escapes are a subset of GraphQL's, so Qt's JSON reader checks it.
    void workerNameReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "api-gateway";
        QTest::newRow("quote and backslash") << "a\"b\\c\\\"";
        QTest::newRow("line breaks and tab") << "one\ntwo\r\nthree\tfour";
        QTest::newRow("escape and NUL") << QString::fromUtf8("\x1b]0;title\x07x\0y", 15);
        QTest::newRow("DEL and unicode") << QString::fromUtf8("\x7f\u00e9\u4e2d\U0001F600");
    }

    void workerNameReadsBack()
    {
        QFETCH(QString, name);
        const auto text
            = query("workerRequests", utc("2025-03-14T00:00:00"), utc("2025-03-14T09:26:53"), name);
        const auto start = text.indexOf(QStringLiteral("scriptName: ")) + 12;
        const auto end = text.indexOf(QStringLiteral(" }) {"), start);
        const auto literal = text.mid(start, end - start);
        for (const QChar c : literal)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, qPrintable(literal));
        const auto read = QJsonDocument::fromJson('[' + literal.toUtf8() + ']').array();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().toString(), name);
    }

    void sendableTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("sendable");
        QTest::newRow("cloudflare token") << "Ab3_-xYz0123456789abcdefghijklmnopqrstuv" << true;
        QTest::newRow("visible ASCII") << "a!~{}\"\\ b\tc" << true;
        QTest::newRow("CR LF header injection") << "tok\r\nX-Injected: 1" << false;
        QTest::newRow("lone LF") << "tok\nen" << false;
        QTest::newRow("NUL") << QString::fromLatin1("to\0k", 4) << false;
        QTest::newRow("ESC") << "tok\x1b[2J" << false;
        QTest::newRow("DEL") << "tok\x7f" << false;
        QTest::newRow("non-ASCII") << QString::fromUtf8("t\u00f6ken") << false;
        QTest::newRow("C1 control") << QString::fromUtf8("tok\u0085") << false;
    }

    void sendableTokens()
    {
        QFETCH(QString, token);
        QTEST(isSendableToken(token), "sendable");
        QVERIFY(!unsendableTokenText().contains(token));
    }

    void transportCheck_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("refusal");
        const auto endpoint = QStringLiteral("/client/v4/graphql");
        QTest::newRow("https") << "https://api.cloudflare.com" + endpoint << "";
        QTest::newRow("http loopback v4") << "http://127.0.0.1:9/x"
                                          << "";
        QTest::newRow("http loopback v4 other") << "http://127.1.2.3/x"
                                                << "";
        QTest::newRow("http loopback v6") << "http://[::1]:9/x"
                                          << "";
        QTest::newRow("http localhost") << "http://LocalHost:9/x"
                                        << "";
        QTest::newRow("http remote")
            << "http://api.cloudflare.com" + endpoint
            << "Refusing to send the API token over plain HTTP to api.cloudflare.com.";
        QTest::newRow("http private address")
            << "http://192.168.1.10/x"
            << "Refusing to send the API token over plain HTTP to 192.168.1.10.";
        QTest::newRow("http localhost lookalike")
            << "http://localhost.example.com/x"
            << "Refusing to send the API token over plain HTTP to localhost.example.com.";
        QTest::newRow("other scheme")
            << "ftp://user:pw@files.example.com/x"
            << "Refusing to send the API token to ftp://files.example.com, which is not an "
               "HTTPS address.";
        QTest::newRow("no host") << "file:///tmp/x"
                                 << "The Cloudflare API address is not a valid web address.";
        QTest::newRow("empty") << ""
                               << "The Cloudflare API address is not a valid web address.";
    }

    void transportCheck()
    {
        QFETCH(QString, url);
        QTEST(HttpTransport::refusal(QUrl(url)), "refusal");
    }
};

QTEST_GUILESS_MAIN(QueryTextTest)
#include "tst_querytext.moc"
