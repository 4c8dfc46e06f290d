#include "AccountStore.h"
#include "FakeCloudflare.h"
#include "H2FaultFront.h"
#include "Network.h"
#include "RefreshLease.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "Storage.h"
#include "TestAuthority.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "UsageRefresher.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;
using Tallyglass::Test::utc;

namespace {

const QString account = QStringLiteral("0123456789abcdef0123456789abcdef");
const QDateTime now = utc("2025-03-14T09:26:53");

// The last good reading: 40 % of the free plan's daily requests.
UsageSnapshot goodSnapshot()
{
    return UsageSnapshot { now.addSecs(-3600), Plan::Free,
        { MetricValue { QStringLiteral("workerRequests"), QStringLiteral("Worker requests"), 40000,
            90000, {}, 100000, QStringLiteral("count") } },
        {}, account + QStringLiteral("||free") };
}

} // namespace

// Refreshes over HTTP/2 through a front that fails its first connection the
// way real edges do: what the server never processed is sent again, and a
// refresh the network broke keeps the last good reading.
class NetworkFaultsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    std::unique_ptr<FakeCloudflare> m_fake;
    std::unique_ptr<Network> m_network;
    QSslConfiguration m_systemDefault;

    void pointApiAt(const QUrl &base)
    {
        QFile file(QDir(m_scratch.filePath(QStringLiteral("res"))).filePath("Info.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto info = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        info[QStringLiteral("CFUAPIBaseURL")] = base.toString();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(info).toJson());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        const auto error = Test::makeCertificates(m_scratch.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_systemDefault = QSslConfiguration::defaultConfiguration();
        auto configuration = m_systemDefault;
        configuration.setCaCertificates(configuration.caCertificates()
            + QSslCertificate::fromPath(m_scratch.filePath(QStringLiteral("ca.pem"))));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void init()
    {
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("res")),
            QStringLiteral("dev.tallyglass.test"));
        QVERIFY2(m_fake, qPrintable(error));
        QFile::remove(Storage::fromEnvironment().shared.filePath());
        QFile::remove(Storage::fromEnvironment().refresh.filePath());
        UsageSettings settings;
        settings.accountID = account;
        settings.apiToken = QStringLiteral("token-1");
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
        QVERIFY(
            !QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), goodSnapshot())));
        m_network = std::make_unique<Network>();
        // An ordinary network failure is the caller's to report, not Qt's.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void cleanup() { m_fake.reset(); }

    void cleanupTestCase()
    {
        m_network.reset();
        QSslConfiguration::setDefaultConfiguration(m_systemDefault);
    }

    void faultsOnTheWire_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<bool>("eachSentOnce");
        // Streams the server never began are sent again on a new connection:
        // the refresh is whole, and each query reached Cloudflare once.
        QTest::newRow("no fault") << QStringLiteral("none") << true << true;
        QTest::newRow("GOAWAY after the 5th stream") << QStringLiteral("goaway:5") << true << true;
        QTest::newRow("every 7th stream refused") << QStringLiteral("refuse:7") << true << true;
        // Requests whose answers had not begun when the connection closed
        // are sent again too, processed or not.
        QTest::newRow("closed before any answer") << QStringLiteral("close:20") << true << false;
        // An answer cut in its middle may have been processed: not sent
        // again, and the refresh fails whole.
        QTest::newRow("closed in the middle of an answer")
            << QStringLiteral("close-mid:10") << false << false;
    }

    void faultsOnTheWire()
    {
        QFETCH(QString, fault);
        QFETCH(bool, fetched);
        QFETCH(bool, eachSentOnce);
        Test::H2FaultFront front(m_fake->port(), m_scratch.filePath(QStringLiteral("server.pem")),
            m_scratch.filePath(QStringLiteral("server.key")), fault);
        QVERIFY2(front.isRunning(), qPrintable(front.errorString()));
        pointApiAt(front.baseUrl());

        UsageRefresher::Options options;
        options.network = m_network.get();
        options.clock = [] { return now; };
        options.requestTimeout = std::chrono::seconds(10);
        const auto result
            = QCoro::waitFor(UsageRefresher::refresh(Storage::fromEnvironment(), 0, options));

        QVERIFY2(result.fetched == fetched,
            qPrintable(result.problem.value_or(QStringLiteral("no problem"))));
        if (fetched) {
            QVERIFY2(!result.problem, qPrintable(result.problem.value_or(QString())));
            for (const auto &value : result.snapshot->values)
                QVERIFY2(!value.error, qPrintable(value.id + QLatin1Char(' ') + *value.error));
            if (eachSentOnce)
                QCOMPARE(m_fake->requests().size(), 48);
            return;
        }
        QVERIFY(result.problem);
        QVERIFY2(!result.problem->isEmpty(), "a problem line");
        QCOMPARE(result.snapshot, goodSnapshot());
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), goodSnapshot());
    }
};

QTEST_GUILESS_MAIN(NetworkFaultsTest)
#include "tst_networkfaults.moc"
