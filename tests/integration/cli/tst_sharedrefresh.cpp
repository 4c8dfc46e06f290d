#include "AccountStore.h"
#include "FakeCloudflare.h"
#include "RefreshLease.h"
#include "SharedStore.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

const QString account = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString otherAccount = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

std::unique_ptr<QProcess> start(const QStringList &arguments, const QStringList &environment = {})
{
    auto process = std::make_unique<QProcess>();
    auto env = QProcessEnvironment::systemEnvironment();
    for (const auto &pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(TALLYGLASS_CLI_PATH), arguments);
    process->closeWriteChannel();
    return process;
}

Run finish(QProcess &process)
{
    if (!process.waitForFinished(60000))
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

Run cli(const QStringList &arguments, const QStringList &environment = {})
{
    auto process = start(arguments, environment);
    return finish(*process);
}

} // namespace

// Programs that refresh the same account share one refresh and Cloudflare's
// rate-limit wait, whichever of them saw it.
class SharedRefreshTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;

    qsizetype sent() { return m_fake->requests().size(); }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("res")));
        QVERIFY2(m_fake, qPrintable(error));
        QFile::remove(Storage::fromEnvironment().shared.filePath());
        QFile::remove(Storage::fromEnvironment().refresh.filePath());
        UsageSettings settings;
        settings.accountID = account;
        settings.apiToken = QStringLiteral("shared-secret-token");
        QVERIFY(!QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)));
    }

    void cleanup() { m_fake.reset(); }

    // Each waits for the refresh under way and shows what it stored.
    void concurrentStaleStatusSendOneRefresh()
    {
        QVERIFY(m_fake->setDefaultDelay(1500));
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int index = 0; index < 3; ++index)
            runs.push_back(start({ QStringLiteral("status"), QStringLiteral("--waybar") }));
        for (auto &process : runs) {
            const auto run = finish(*process);
            QCOMPARE(run.status, 0);
            QVERIFY2(run.out.contains(QLatin1String("\"class\"")), qPrintable(run.out));
        }
        QCOMPARE(sent(), 48);
    }

    void rateLimitIsHonouredByEveryProgram()
    {
        auto limited = FakeCloudflare::Answer::withStatus(429);
        limited.headers.append({ QStringLiteral("Retry-After"), QStringLiteral("120") });
        QVERIFY(m_fake->answerGraphQL({}, limited));
        const auto first = cli({ QStringLiteral("status"), QStringLiteral("--force") });
        QCOMPARE(first.status, 1);
        QCOMPARE(sent(), 48);

        QVERIFY(m_fake->setScript(QJsonObject()));
        const QString waitLine
            = QStringLiteral("Cloudflare's rate limit was reached; trying again in 2 min.");
        const auto forced = cli({ QStringLiteral("status"), QStringLiteral("--force") });
        QCOMPARE(forced.status, 1);
        QVERIFY2(forced.err.contains(waitLine) || forced.out.contains(waitLine),
            qPrintable(forced.out + forced.err));
        const auto json = cli({ QStringLiteral("status"), QStringLiteral("--json") });
        QVERIFY2(json.out.contains(QLatin1String("\"retryAfter\"")), qPrintable(json.out));
        QCOMPARE(sent(), 48);
    }

    // The kernel drops a killed holder's lease: the next refresh goes ahead.
    void killedHolderBlocksNoOne()
    {
        QVERIFY(m_fake->setDefaultDelay(60000));
        auto holder = start({ QStringLiteral("status"), QStringLiteral("--force") });
        // Its requests are under way, each held by the fake.
        QTRY_VERIFY_WITH_TIMEOUT(sent() > 0, 20000);
        holder->kill();
        QVERIFY(holder->waitForFinished(10000));
        const auto held = sent();

        QVERIFY(m_fake->setScript(QJsonObject()));
        const auto next = cli({ QStringLiteral("status"), QStringLiteral("--force") });
        QCOMPARE(next.status, 0);
        QCOMPARE(sent(), held + 48);
    }

    // A second account watched for one run is refreshed once within the
    // minimum age, and the current account's snapshot stays as it was.
    void otherScopesAreKept_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("another Worker")
            << QStringList { QStringLiteral("--worker"), QStringLiteral("api") } << QStringList {};
        QTest::newRow("another account")
            << QStringList {}
            << QStringList { QStringLiteral("CLOUDFLARE_API_TOKEN=other-secret-token"),
                   QStringLiteral("CLOUDFLARE_ACCOUNT_ID=") + otherAccount };
    }

    void otherScopesAreKept()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QCOMPARE(cli({ QStringLiteral("status") }).status, 0);
        const auto current = SharedStore::loadSnapshot(Storage::fromEnvironment().shared);
        QVERIFY(current);
        const auto before = sent();
        for (int call = 0; call < 3; ++call) {
            const auto run = cli(
                QStringList { QStringLiteral("status"), QStringLiteral("--waybar") } + arguments,
                environment);
            QVERIFY2(run.status == 0, qPrintable(run.err));
        }
        QVERIFY2(sent() - before <= 48, qPrintable(QString::number(sent() - before)));
        QVERIFY(sent() - before >= 46);
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), current);
    }
};

QTEST_GUILESS_MAIN(SharedRefreshTest)
#include "tst_sharedrefresh.moc"
