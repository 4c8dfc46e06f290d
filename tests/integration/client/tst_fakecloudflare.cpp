#include "ClientFixture.h"
#include "Resources.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace Tallyglass;
using namespace ClientFixture;

// The fake's own promises, which the refresher, command-line and application
// tests build on.
class FakeCloudflareTest : public QObject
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

    void resourceFolderAimsTheAppAtTheFake_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("shared group") << "dev.tallyglass.test";
        QTest::newRow("plain-file token mode") << "";
    }

    void resourceFolderAimsTheAppAtTheFake()
    {
        QFETCH(QString, group);
        QTemporaryDir scratch;
        const auto folder = scratch.filePath("resources");
        QVERIFY(m_fake->useResourceFolder(folder, group, group));
        QCOMPARE(qEnvironmentVariable("TALLYGLASS_RESOURCE_DIR"), folder);
        QCOMPARE(Resources::infoString("CFUAppGroup"), group);
        QCOMPARE(Resources::infoString("CFUKeychainGroup"), group);
        QCOMPARE(Resources::dashboardBaseURL(), QUrl("https://dash.cloudflare.com"));
        QVERIFY(QFile::exists(folder + "/Limits.json"));
        QCOMPARE(CloudflareClient::defaultEndpoint(), m_fake->graphqlUrl());
        const auto accounts
            = run(CloudflareClient::listAccounts(CloudflareClient(&m_network, settings())));
        QVERIFY(accounts.ok());
        QCOMPARE(accounts.value().size(), 1);
        qunsetenv("TALLYGLASS_RESOURCE_DIR");
    }

    void holdEndsAtTheCap()
    {
        QVERIFY(m_fake->holdUntil(5, 300));
        auto first = CloudflareClient::runQuery(client(&m_network, *m_fake), "{ a }");
        auto second = CloudflareClient::runQuery(client(&m_network, *m_fake), "{ b }");
        QVERIFY(run(std::move(first)).ok());
        QVERIFY(run(std::move(second)).ok());
        const auto stats = m_fake->stats();
        QCOMPARE(stats.value("holdReleasedBy").toString(), QStringLiteral("cap"));
        QCOMPARE(stats.value("maxInFlight").toInt(), 2);
        QCOMPARE(stats.value("inFlight").toInt(), 0);
    }

    void recordsApiRequestsOnly()
    {
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::withStatus(500), "page=2"));
        QCOMPARE(m_fake->stats().value("requests").toInt(), 0);
        auto usageSettings = settings();
        const CloudflareClient elsewhere(
            &m_network, usageSettings, QUrl(m_fake->baseUrl().toString() + "/client/v4/other"));
        const auto missing = run(CloudflareClient::runQuery(elsewhere, "{ x }"));
        QCOMPARE(missing.error().message(), QStringLiteral("Cloudflare answered HTTP 404."));
        QVERIFY(run(CloudflareClient::listAccounts(client(&m_network, *m_fake)))
                    .ok()); // rule does not match
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].path, QStringLiteral("/client/v4/other"));
        QCOMPARE(requests[0].status, 404);
        QCOMPARE(requests[1].status, 200);
        QVERIFY(requests[1].answeredMs >= requests[1].arrivedMs);
    }

    void rejectsMalformedScripts()
    {
        QVERIFY(!m_fake->setScript(QJsonObject { { "graphql", "not a list" } }));
        QVERIFY(!m_fake->setScript(
            QJsonObject { { "graphql", QJsonArray { QJsonObject { { "status", 42 } } } } }));
        QVERIFY(m_fake->setScript(QJsonObject()));
    }

    void stopsWithItsOwner()
    {
        quint16 port = 0;
        {
            FakeCloudflare second;
            QVERIFY(second.isRunning());
            port = second.port();
            QVERIFY(port != m_fake->port());
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(2000));
    }

    void standaloneProgram()
    {
        QProcess program;
        program.start(TALLYGLASS_FAKE_CLOUDFLARE_PATH, {});
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForReadyRead(5000));
        const auto line = program.readLine();
        QVERIFY2(
            QRegularExpression("^PORT [1-9][0-9]*\\n$").match(line).hasMatch(), line.constData());
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(FakeCloudflareTest)
#include "tst_fakecloudflare.moc"
