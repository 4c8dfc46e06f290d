#include "ClientFixture.h"
#include "TestClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Tallyglass;
using namespace ClientFixture;
using Tallyglass::Test::utc;

using Accounts = QList<CloudflareClient::Account>;
Q_DECLARE_METATYPE(Accounts)

namespace {

QJsonObject account(QJsonValue id, QJsonValue name = QJsonValue::Undefined)
{
    QJsonObject result { { "id", id } };
    if (!name.isUndefined())
        result["name"] = name;
    return result;
}

QJsonObject listing(QJsonValue result)
{
    return QJsonObject { { "success", true }, { "errors", QJsonArray() }, { "result", result } };
}

QJsonObject cloudflareErrors(const QJsonArray &errors)
{
    return QJsonObject { { "success", false }, { "errors", errors },
        { "result", QJsonValue::Null } };
}

QJsonObject scriptRow(QJsonValue name)
{
    QJsonObject dimensions;
    if (!name.isUndefined())
        dimensions["scriptName"] = name;
    return QJsonObject { { "dimensions", dimensions } };
}

} // namespace

// The accounts listing and the Worker discovery.
class DiscoveryTest : public QObject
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

    void accountsRequestShape()
    {
        auto usageSettings = settings();
        usageSettings.accountID.clear(); // the connect flow has only the token
        const auto result
            = run(CloudflareClient::listAccounts(client(&m_network, *m_fake, usageSettings)));
        QVERIFY(result.ok());
        QCOMPARE(result.value(),
            Accounts({ { FakeCloudflare::defaultAccountID(), QStringLiteral("Fake Account") } }));
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.first();
        QCOMPARE(request.method, QStringLiteral("GET"));
        QCOMPARE(request.path, QStringLiteral("/client/v4/accounts"));
        QCOMPARE(request.query, QStringLiteral("per_page=50"));
        QCOMPARE(request.header("Authorization"), QStringLiteral("Bearer ") + token);
        QVERIFY(!request.headers.contains("content-type"));
        QVERIFY(request.body.isEmpty());
    }

    void accounts_data()
    {
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        QTest::addColumn<Accounts>("accounts");
        QTest::addColumn<QString>("error");
        using A = FakeCloudflare::Answer;
        const auto id = QStringLiteral("0123456789abcdef0123456789abcdef");
        const auto a = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
        const auto b = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
        const auto noList = QStringLiteral("Cloudflare's answer held no account list.");
        const auto invalid = QStringLiteral("Cloudflare's answer was not valid JSON.");

        QTest::newRow("name missing: the id")
            << A::json(listing(QJsonArray { account(id) })) << Accounts { { id, id } } << "";
        QTest::newRow("name not a string: the id")
            << A::json(listing(QJsonArray { account(id, 5) })) << Accounts { { id, id } } << "";
        QTest::newRow("numeric id skipped, order kept")
            << A::json(listing(QJsonArray { account(b, "Beta"), account(42, "Num"),
                   account(a, "Alpha"), QJsonObject { { "name", "No id" } } }))
            << Accounts { { b, "Beta" }, { a, "Alpha" } } << "";
        QTest::newRow("malformed ids skipped") << A::json(listing(
            QJsonArray { account("../../../etc/passwd", "Path"), account(id.left(31), "Short"),
                account(id + "0", "Long"), account(id + "\n", "Newline"),
                account(id.left(31) + "g", "Not hex"), account(a, "Alpha") }))
                                               << Accounts { { a, "Alpha" } } << "";
        QTest::newRow("an id listed twice taken once")
            << A::json(listing(QJsonArray { account(a, "First"), account(a.toUpper(), "Again") }))
            << Accounts { { a, "First" } } << "";
        QTest::newRow("names made one line")
            << A::json(listing(QJsonArray { account(a, "Acme\n* Forged (x)\u001b]0;t\u0007") }))
            << Accounts { { a, "Acme * Forged (x)\ufffd]0;t\ufffd" } } << "";
        QTest::newRow("every id skipped: not an empty listing")
            << A::json(listing(QJsonArray { account("acct-1", "Path"), account(12345) }))
            << Accounts() << "Cloudflare's answer listed no account with a valid ID.";
        QTest::newRow("empty result") << A::json(listing(QJsonArray())) << Accounts() << "";
        QTest::newRow("result missing")
            << A::json(QJsonObject { { "success", true } }) << Accounts() << noList;
        QTest::newRow("result not a list")
            << A::json(listing(QJsonObject { { "id", id } })) << Accounts() << noList;
        QTest::newRow("result not all objects")
            << A::json(listing(QJsonArray { account(id), "x" })) << Accounts() << noList;
        QTest::newRow("top-level list")
            << A::json(QJsonArray { account(id) }) << Accounts() << noList;
        QTest::newRow("broken JSON") << A::rawBody("{\"result\": [") << Accounts() << invalid;
        auto page = A::rawBody("<html><body>Sign in to the portal</body></html>");
        page.headers = { { "Content-Type", "text/html" } };
        QTest::newRow("an HTML page")
            << page << Accounts() << "Cloudflare answered HTTP 200 with text/html instead of JSON.";

        const auto userToken = cloudflareErrors(
            QJsonArray { QJsonObject { { "code", 9109 },
                             { "message", "Unauthorized to access requested resource" } },
                QJsonObject { { "code", 1 }, { "message", "second" } } });
        QTest::newRow("user token: first message wins over 403")
            << A::json(userToken, 403) << Accounts() << "Unauthorized to access requested resource";
        QTest::newRow("errors on 200")
            << A::json(userToken, 200) << Accounts() << "Unauthorized to access requested resource";
        QTest::newRow("first error without message: the status") << A::json(
            cloudflareErrors(QJsonArray {
                QJsonObject { { "code", 1 } }, QJsonObject { { "message", "ignored" } } }),
            403) << Accounts() << "Cloudflare answered HTTP 403.";
        QTest::newRow("blank first message: the status") << A::json(
            cloudflareErrors(QJsonArray { QJsonObject { { "code", 9109 }, { "message", "" } } }),
            403) << Accounts() << "Cloudflare answered HTTP 403.";
        QTest::newRow("not JSON on 500")
            << A::rawBody("Bad gateway", 502) << Accounts() << "Cloudflare answered HTTP 502.";
        QTest::newRow("errors not objects")
            << A::json(QJsonObject { { "errors", QJsonArray { "x" } } }, 401) << Accounts()
            << "Cloudflare answered HTTP 401.";
    }

    void accounts()
    {
        QFETCH(FakeCloudflare::Answer, answer);
        QFETCH(QString, error);
        QVERIFY(m_fake->answerAccounts(answer));
        const auto result = run(CloudflareClient::listAccounts(client(&m_network, *m_fake)));
        if (error.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message()));
            QTEST(result.value(), "accounts");
        } else {
            QVERIFY(!result.ok());
            QCOMPARE(result.error().message(), error);
        }
    }

    // A listing longer than the page asked for is cut to the page.
    void listingCutToThePage()
    {
        QJsonArray many;
        for (int i = 0; i < 5000; ++i)
            many.append(account(QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'))));
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(listing(many))));
        const auto result = run(CloudflareClient::listAccounts(client(&m_network, *m_fake)));
        QVERIFY(result.ok());
        QCOMPARE(result.value().size(), CloudflareClient::accountsPageSize);
        QCOMPARE(result.value().last().id, QStringLiteral("%1").arg(49, 32, 16, QLatin1Char('0')));
    }

    void workersQueryAndWindow()
    {
        QVERIFY(run(
            CloudflareClient::listWorkers(client(&m_network, *m_fake), utc("2025-03-14T09:26:53")))
                    .ok());
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().graphqlQuery(),
            QStringLiteral(
                "{ viewer { accounts(filter: { accountTag: \"0123456789abcdef0123456789abcdef\" }) "
                "{ rows: workersInvocationsAdaptive(limit: 100, filter: { datetime_geq: "
                "\"2025-03-07T09:26:53Z\", datetime_lt: \"2025-03-14T09:26:53Z\" }, orderBy: "
                "[sum_requests_DESC]) { dimensions { scriptName } } } } }"));
    }

    void workers_data()
    {
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("error");
        using A = FakeCloudflare::Answer;
        QTest::newRow("unknown removed, order kept")
            << A::withRows({ scriptRow("api"), scriptRow("__unknown__"), scriptRow("cron-job") })
            << QStringList { "api", "cron-job" } << "";
        QTest::newRow("rows without a name skipped, repeats kept")
            << A::withRows({ scriptRow("b"), scriptRow(QJsonValue::Undefined), scriptRow(3),
                   QJsonObject(), scriptRow("a"), scriptRow("b") })
            << QStringList { "b", "a", "b" } << "";
        QJsonArray manyRows;
        QStringList firstHundred;
        for (int i = 0; i < 150; ++i) {
            manyRows.append(scriptRow(QStringLiteral("w%1").arg(i)));
            if (i < CloudflareClient::workersListLimit)
                firstHundred.append(QStringLiteral("w%1").arg(i));
        }
        QTest::newRow("cut to the 100 asked for") << A::withRows(manyRows) << firstHundred << "";
        QTest::newRow("no viewer")
            << A::json(QJsonObject { { "data", QJsonObject() } }) << QStringList() << "";
        QTest::newRow("empty accounts") << A::json(QJsonObject { { "data",
            QJsonObject { { "viewer", QJsonObject { { "accounts", QJsonArray() } } } } } })
                                        << QStringList() << "";
        QTest::newRow("no viewer, with errors")
            << A::errors({ "A", "B" }) << QStringList() << "A; B";
        QTest::newRow("HTTP failure")
            << A::withStatus(403) << QStringList() << "Cloudflare answered HTTP 403.";
    }

    void workers()
    {
        QFETCH(FakeCloudflare::Answer, answer);
        QFETCH(QString, error);
        QVERIFY(m_fake->answerGraphQL("workersInvocationsAdaptive", answer));
        const auto result = run(
            CloudflareClient::listWorkers(client(&m_network, *m_fake), utc("2025-03-14T09:26:53")));
        if (error.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message()));
            QTEST(result.value(), "names");
        } else {
            QVERIFY(!result.ok());
            QCOMPARE(result.error().message(), error);
        }
    }

    void workersNotJson()
    {
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::rawBody("oops")));
        const auto result = run(
            CloudflareClient::listWorkers(client(&m_network, *m_fake), utc("2025-03-14T09:26:53")));
        QVERIFY(!result.ok());
        QCOMPARE(
            result.error().message(), QStringLiteral("Cloudflare's answer was not valid JSON."));
    }
};

QTEST_GUILESS_MAIN(DiscoveryTest)
#include "tst_discovery.moc"
