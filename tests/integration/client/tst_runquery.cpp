#include "ClientFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <vector>

using namespace Tallyglass;
using namespace ClientFixture;

namespace {

const QString anyQuery = QStringLiteral("{ viewer { accounts { rows: anyDataset(limit: 1) } } }");

using Answer = FakeCloudflare::Answer;

Answer typed(Answer answer, const QString &contentType)
{
    answer.headers.append({ QStringLiteral("Content-Type"), contentType });
    return answer;
}

QByteArray rowsAnswer(int rows)
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i) {
        list.append(QJsonObject { { "sum", QJsonObject { { "requests", 123456 + i } } },
            { "dimensions", QJsonObject { { "actionType", "read" } } } });
    }
    const QJsonObject accounts { { "rows", list } };
    const QJsonObject viewer { { "accounts", QJsonArray { accounts } } };
    return QJsonDocument(QJsonObject { { "data", QJsonObject { { "viewer", viewer } } } })
        .toJson(QJsonDocument::Indented);
}

} // namespace

// runQuery against the fake over real HTTP: the request it sends and how it
// reads every kind of answer.
class RunQueryTest : public QObject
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

    void requestShape()
    {
        const auto result = run(CloudflareClient::runQuery(client(&m_network, *m_fake), anyQuery));
        QVERIFY(result.ok());
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.path, QStringLiteral("/client/v4/graphql"));
        QCOMPARE(request.header("Content-Type"), QStringLiteral("application/json"));
        QCOMPARE(request.header("Authorization"), QStringLiteral("Bearer ") + token);
        const auto body = request.json();
        QCOMPARE(body.keys(), QStringList { QStringLiteral("query") });
        QCOMPARE(body.value("query").toString(), anyQuery);
    }

    void answers_data()
    {
        QTest::addColumn<FakeCloudflare::Answer>("answer");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("error"); // empty: success with data
        const QJsonObject data { { "viewer", QJsonObject { { "x", 1 } } } };
        using A = FakeCloudflare::Answer;

        QTest::newRow("data") << A::json(QJsonObject { { "data", data } }) << data << "";
        QTest::newRow("empty errors and data")
            << A::json(QJsonObject { { "data", data }, { "errors", QJsonArray() } }) << data << "";
        QTest::newRow("null errors")
            << A::json(QJsonObject { { "data", data }, { "errors", QJsonValue::Null } }) << data
            << "";
        QTest::newRow("errors not objects")
            << A::json(QJsonObject { { "data", data }, { "errors", QJsonArray { "boom" } } })
            << data << "";
        QTest::newRow("errors a string")
            << A::json(QJsonObject { { "data", data }, { "errors", "boom" } }) << data << "";
        QTest::newRow("no data") << A::json(QJsonObject { { "other", 1 } }) << QJsonObject() << "";
        QTest::newRow("data not an object")
            << A::json(QJsonObject { { "data", QJsonArray { 1 } } }) << QJsonObject() << "";
        QTest::newRow("top-level list")
            << A::json(QJsonArray { QJsonObject { { "data", data } } }) << QJsonObject() << "";
        QTest::newRow("top-level number") << A::rawBody("42") << QJsonObject() << "";
        QTest::newRow("top-level null") << A::rawBody(" null ") << QJsonObject() << "";

        QTest::newRow("two messages, one without")
            << A::errors({ "A", "", "B" }) << QJsonObject() << "A; B";
        QTest::newRow("no message at all") << A::errors({ "" }) << QJsonObject() << "GraphQL error";
        QTest::newRow("blank messages left out") << A::json(QJsonObject { { "errors",
            QJsonArray { QJsonObject { { "message", "" } }, QJsonObject { { "message", " \n" } },
                QJsonObject { { "message", "real" } } } } })
                                                 << QJsonObject() << "real";
        QTest::newRow("only a blank message") << A::json(QJsonObject { { "data", QJsonValue::Null },
            { "errors", QJsonArray { QJsonObject { { "message", "" } } } } })
                                              << QJsonObject() << "GraphQL error";
        QTest::newRow("message not a string") << A::json(
            QJsonObject { { "errors", QJsonArray { QJsonObject { { "message", 7 } } } } })
                                              << QJsonObject() << "GraphQL error";
        QTest::newRow("errors win over data") << A::json(QJsonObject {
            { "data", data }, { "errors", QJsonArray { QJsonObject { { "message", "quota" } } } } })
                                              << QJsonObject() << "quota";

        QTest::newRow("400 with GraphQL errors")
            << A::errors({ "bad query" }, 400) << QJsonObject() << "Cloudflare answered HTTP 400.";
        QTest::newRow("401") << A::withStatus(401) << QJsonObject()
                             << "Cloudflare answered HTTP 401.";
        const auto limited = [](int minutes) {
            return QStringLiteral("Cloudflare's rate limit was reached; trying again in %1 min.")
                .arg(minutes);
        };
        QTest::newRow("429") << A::withStatus(429) << QJsonObject() << limited(5);
        auto retryAfter = [](A answer, const char *value) {
            answer.headers.append({ QStringLiteral("Retry-After"), QString::fromLatin1(value) });
            return answer;
        };
        QTest::newRow("429, Retry-After seconds")
            << retryAfter(A::withStatus(429), "601") << QJsonObject() << limited(11);
        QTest::newRow("429, Retry-After a past date")
            << retryAfter(A::withStatus(429), "Wed, 21 Oct 2015 07:28:00 GMT") << QJsonObject()
            << limited(1);
        QTest::newRow("429, unreadable Retry-After")
            << retryAfter(A::withStatus(429), "soon") << QJsonObject() << limited(5);
        QTest::newRow("rate limit as a GraphQL error")
            << A::errors({ "other", "Too many requests" }) << QJsonObject() << limited(5);
        QTest::newRow("500 not JSON") << A::rawBody("<html>oops</html>", 500) << QJsonObject()
                                      << "Cloudflare answered HTTP 500.";
        const auto invalid = QStringLiteral("Cloudflare's answer was not valid JSON.");
        QTest::newRow("204 empty body") << A::rawBody("", 204) << QJsonObject() << invalid;
        QTest::newRow("broken JSON sent as JSON")
            << A::rawBody("<html>maintenance</html>") << QJsonObject() << invalid;
        QTest::newRow("truncated JSON") << A::rawBody("{\"data\": {") << QJsonObject() << invalid;
        QTest::newRow("garbage after the document")
            << A::rawBody("{\"data\": {}} x") << QJsonObject() << invalid;
        QTest::newRow("an HTML page")
            << typed(A::rawBody("<html>maintenance</html>"), "text/html; charset=utf-8")
            << QJsonObject() << "Cloudflare answered HTTP 200 with text/html instead of JSON.";
        // Qt 6.8 drops a header value holding control characters: the answer
        // then has no type, and is judged as JSON.
        QTest::newRow("content type with control characters")
            << typed(A::rawBody("x"), "text/plain\u001b[2J") << QJsonObject()
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            << invalid;
#else
            << "Cloudflare answered HTTP 200 with text/plain\ufffd[2j instead of JSON.";
#endif
        QTest::newRow("problem+json counts as JSON")
            << typed(A::rawBody("{"), "application/problem+json") << QJsonObject() << invalid;
        QTest::newRow("messages made one line")
            << A::errors({ "first\nline", "\u001b]0;owned\u0007title" }) << QJsonObject()
            << "first line; \ufffd]0;owned\ufffdtitle";
    }

    void answers()
    {
        QFETCH(FakeCloudflare::Answer, answer);
        QFETCH(QJsonObject, data);
        QFETCH(QString, error);
        QVERIFY(m_fake->answerGraphQL({}, answer));
        const auto result = run(CloudflareClient::runQuery(client(&m_network, *m_fake), anyQuery));
        if (error.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().message()));
            QCOMPARE(result.value(), data);
        } else {
            QVERIFY(!result.ok());
            QCOMPARE(result.error().message(), error);
            QVERIFY(!result.error().message().contains(token));
        }
        QCOMPARE(m_fake->requests().size(), 1); // never retried
    }

    void redirectIsNotFollowed()
    {
        auto answer = FakeCloudflare::Answer::withStatus(302);
        answer.headers = { { "Location", m_fake->baseUrl().toString() + "/elsewhere" } };
        QVERIFY(m_fake->answerGraphQL({}, answer));
        const auto result = run(CloudflareClient::runQuery(client(&m_network, *m_fake), anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(), QStringLiteral("Cloudflare answered HTTP 302."));
        QCOMPARE(m_fake->requests().size(), 1);
    }

    void slowServerTimesOut()
    {
        auto answer = FakeCloudflare::Answer::withStatus(200);
        answer.delayMs = 10000;
        QVERIFY(m_fake->answerGraphQL({}, answer));
        auto slow = client(&m_network, *m_fake);
        slow.setTimeout(std::chrono::milliseconds(300));
        const auto result = run(CloudflareClient::runQuery(slow, anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::Transport);
        QCOMPARE(result.error().message(), QStringLiteral("The request to Cloudflare timed out."));
    }

    // The time-out is one deadline for the whole exchange, not a limit on
    // silence: an answer trickling in a byte every 50 ms is cut off.
    void tricklingAnswerMeetsTheDeadline()
    {
        auto answer = Answer::rawBody(QByteArray(R"({"data":{}})") + QByteArray(100, ' '));
        answer.dripMs = 50;
        QVERIFY(m_fake->answerGraphQL({}, answer));
        auto hurried = client(&m_network, *m_fake);
        hurried.setTimeout(std::chrono::milliseconds(1000));
        const auto result = run(CloudflareClient::runQuery(hurried, anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(), QStringLiteral("The request to Cloudflare timed out."));
    }

    // The default cap leaves room for the largest real answer and no more.
    void defaultCap_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fails");
        const auto largest = rowsAnswer(10000);
        QVERIFY(largest.size() > 1000000);
        QTest::newRow("10,000 rows, indented") << largest << false;
        QTest::newRow("6 MiB") << "{\"data\":{},\"pad\":\"" + QByteArray(6 << 20, 'x') + "\"}"
                               << true;
    }

    void defaultCap()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, fails);
        QVERIFY(m_fake->answerGraphQL({}, Answer::rawBody(body)));
        const auto result = run(CloudflareClient::runQuery(client(&m_network, *m_fake), anyQuery));
        QCOMPARE(!result.ok(), fails);
        if (fails) {
            QCOMPARE(result.error().message(),
                QStringLiteral("The answer from Cloudflare is larger than 4 MiB."));
        }
    }

    // A chunked answer announces no size; it is stopped once it passes the
    // cap, long before its end. (The default cap's figure is defaultCap's.)
    void endlessChunkedAnswerIsCut()
    {
        Answer answer;
        answer.chunkedBytes = qint64(8) << 30;
        QVERIFY(m_fake->answerGraphQL({}, answer));
        auto capped = client(&m_network, *m_fake);
        capped.setMaxAnswerBytes(64 * 1024);
        const auto result = run(CloudflareClient::runQuery(capped, anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().message(),
            QStringLiteral("The answer from Cloudflare is larger than 65536 bytes."));
        const auto streamed = m_fake->stats().value("streamedBytes").toDouble();
        QVERIFY2(streamed < double(qint64(2) << 30), qPrintable(QString::number(streamed)));
    }

    // Endless answers under way while the client's event loop is busy are
    // each refused at the cap once it reads again. (What they cost in memory
    // meanwhile is measured by tallyglass-bench-client.)
    void busyClientRefusesEveryEndlessAnswer()
    {
        Answer answer;
        answer.chunkedBytes = qint64(8) << 30;
        QVERIFY(m_fake->answerGraphQL({}, answer));
        auto capped = client(&m_network, *m_fake);
        capped.setMaxAnswerBytes(64 * 1024);
        const int sent = m_fake->stats().value("requests").toInt();
        std::vector<QCoro::Task<Result<QJsonObject>>> requests;
        for (int i = 0; i < 24; ++i)
            requests.push_back(CloudflareClient::runQuery(capped, anyQuery));
        // Once the fake has them all, the answers are under way; then the
        // client is busy for a while.
        QTRY_COMPARE(m_fake->stats().value("requests").toInt(), sent + 24);
        QThread::sleep(2);
        for (auto &request : requests) {
            const auto result = QCoro::waitFor(std::move(request));
            QCOMPARE(result.error().message(),
                QStringLiteral("The answer from Cloudflare is larger than 65536 bytes."));
        }
    }

    void oversizedAnswerFails_data()
    {
        QTest::addColumn<int>("bodyBytes");
        QTest::addColumn<bool>("fails");
        QTest::newRow("at the cap") << 4096 << false;
        QTest::newRow("one byte over") << 4097 << true;
        QTest::newRow("far over") << 3 * 1024 * 1024 << true;
    }

    void oversizedAnswerFails()
    {
        QFETCH(int, bodyBytes);
        QFETCH(bool, fails);
        const auto padding = QByteArray(bodyBytes - 20, 'x');
        const auto body = "{\"data\":{},\"pad\":\"" + padding + "\"}";
        QCOMPARE(body.size(), bodyBytes);
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::rawBody(body)));
        auto capped = client(&m_network, *m_fake);
        capped.setMaxAnswerBytes(4096);
        const auto result = run(CloudflareClient::runQuery(capped, anyQuery));
        QCOMPARE(!result.ok(), fails);
        if (fails) {
            QCOMPARE(result.error().message(),
                QStringLiteral("The answer from Cloudflare is larger than 4096 bytes."));
        }
    }

    void transportFailures_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("error");
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const auto port = closed.serverPort();
        closed.close();
        QTest::newRow("connection refused")
            << QStringLiteral("http://127.0.0.1:%1/client/v4/graphql").arg(port)
            << "Connection refused";
        QTest::newRow("plain HTTP to a remote host")
            << "http://api.cloudflare.com/client/v4/graphql"
            << "Refusing to send the API token over plain HTTP to api.cloudflare.com.";
    }

    void transportFailures()
    {
        QFETCH(QString, endpoint);
        const auto result = run(CloudflareClient::runQuery(
            CloudflareClient(&m_network, settings(), QUrl(endpoint)), anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::Transport);
        QTEST(result.error().message(), "error");
        QVERIFY(!result.error().message().contains(token));
    }

    void closedConnectionFails()
    {
        auto answer = FakeCloudflare::Answer::withStatus(200);
        answer.drop = true;
        QVERIFY(m_fake->answerGraphQL({}, answer));
        const auto result = run(CloudflareClient::runQuery(client(&m_network, *m_fake), anyQuery));
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind(), ClientError::Kind::Transport);
        QVERIFY(!result.error().message().isEmpty());
        QVERIFY(!result.error().message().contains(QLatin1Char('\n')));
        // A request whose kept connection closes before any answer byte (the
        // server may have dropped it while idle) goes once more on a new
        // connection; one that closes on a new connection is not retried.
        // Below that, Qt's HTTP channel itself sends a request whose
        // connection closes early again, up to three times as the timing
        // has it: each of the two sends may reach the server four times.
        QVERIFY(m_fake->requests().size() <= 2 * 4);
    }

    // Requests share kept-alive connections instead of opening one each:
    // one after another, they all travel on one.
    void connectionsAreReused()
    {
        for (int i = 0; i < 12; ++i)
            QVERIFY(run(CloudflareClient::runQuery(client(&m_network, *m_fake), anyQuery)).ok());
        QSet<int> connections;
        for (const auto &request : m_fake->requests())
            connections.insert(request.connection);
        QCOMPARE(connections.size(), 1);
    }
};

QTEST_GUILESS_MAIN(RunQueryTest)
#include "tst_runquery.moc"
