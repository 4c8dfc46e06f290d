#include "FakeCloudflare.h"
#include "PrometheusParser.h"
#include "SharedStore.h"
#include "UsageSnapshot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

const QString accountA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString accountB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString token = QStringLiteral("cli-secret-token");

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

QJsonObject accountsAnswer(const QList<QPair<QString, QString>> &accounts)
{
    QJsonArray result;
    for (const auto &[id, name] : accounts)
        result.append(QJsonObject { { "id", id }, { "name", name } });
    return QJsonObject { { "success", true }, { "result", result } };
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;

    Run cli(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        process.start(QStringLiteral(TALLYGLASS_CLI_PATH), arguments);
        if (!process.waitForStarted(10000))
            return {};
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        Run run { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
        // The token never shows in anything the command prints.
        if (run.out.contains(token) || run.err.contains(token))
            run.status = -2;
        return run;
    }

    QByteArray settingsFile() const
    {
        QFile file(SharedStore::defaults().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int graphqlRequests()
    {
        int count = 0;
        for (const auto &request : m_fake->requests())
            count += request.path == QLatin1String("/client/v4/graphql");
        return count;
    }

    void connectTwoAccounts()
    {
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer(
            { { accountA, QStringLiteral("Acme") }, { accountB, QStringLiteral("Beta") } }))));
        const auto run = cli({ "connect" }, token.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
    }

    QJsonObject statusJson(const QStringList &extra = {})
    {
        const auto run = cli(QStringList { "status", "--json" } + extra);
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

private Q_SLOTS:
    void init()
    {
        m_fake = std::make_unique<FakeCloudflare>();
        QVERIFY2(m_fake->isRunning(), qPrintable(m_fake->errorString()));
        QVERIFY(m_fake->useResourceFolder(m_scratch.path() + QStringLiteral("/res"),
            QStringLiteral("dev.tallyglass.cli"), QString()));
        QFile::remove(SharedStore::defaults().filePath());
    }

    void cleanup() { m_fake.reset(); }

    void notConnected()
    {
        const auto run = cli({ "status" });
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("Not connected. Run tallyglass-cli connect.\n"));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(cli({ "plan", "paid" }).status, 2);
        QCOMPARE(cli({ "workers" }).status, 2);
    }

    void connectFromStandardInput()
    {
        const auto run = cli({ "connect" }, "  " + token.toUtf8() + " \n");
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(
                     QStringLiteral("* Fake Account (") + FakeCloudflare::defaultAccountID()),
            qPrintable(run.out));
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/client/v4/accounts"));
        QCOMPARE(requests.first().header(QStringLiteral("Authorization")),
            QStringLiteral("Bearer ") + token);
        QVERIFY(!settingsFile().contains("apiToken\":") || settingsFile().contains("apiToken."));
        QCOMPARE(cli({ "accounts" }).out.count(QLatin1Char('\n')), 1);
    }

    void connectWithoutListing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no account ID")
            << QStringList { "connect" } << 1
            << "This token can't list its accounts (it's a user token). "
               "Pass --account-id with your Account ID, or any dashboard URL "
               "that contains it.\n";
        QTest::newRow("31 digits") << QStringList { "connect", "--account-id", accountB.left(31) }
                                   << 1 << "That doesn't contain a 32-character account ID.\n";
        QTest::newRow("dashboard address") << QStringList { "connect", "--account-id",
            "https://dash.cloudflare.com/" + accountB.toUpper() + "/workers-and-pages" }
                                           << 0 << QString();
    }

    void connectWithoutListing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer({}))));
        const auto run = cli(arguments, token.toUtf8());
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message);
        if (status == 0) {
            QVERIFY(run.out.contains(QStringLiteral("* ") + accountB));
            // The ID was proven with a Worker listing before anything was stored.
            QCOMPARE(
                m_fake->requests().last().dataset(), QStringLiteral("workersInvocationsAdaptive"));
        } else {
            QVERIFY(cli({ "accounts" }).out.isEmpty());
        }
    }

    void failedListing()
    {
        QVERIFY(m_fake->answerAccounts(
            FakeCloudflare::Answer::errors({ QStringLiteral("Invalid API Token") }, 400)));
        const auto run = cli({ "connect" }, token.toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("Couldn't connect: Invalid API Token\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    // A token that could not travel in a header as it is never reaches the
    // server nor the store.
    void unsendableTokenIsUsage_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("header injection") << QByteArray("tok\r\nX-Injected: 1\n");
        QTest::newRow("NUL") << QByteArray("tok\0en\n", 7);
        QTest::newRow("escape sequence") << QByteArray("tok\x1b[31men\n");
        QTest::newRow("non-ASCII") << QByteArray("t\xc3\xb6ken\n");
    }

    void unsendableTokenIsUsage()
    {
        QFETCH(QByteArray, input);
        const auto run = cli({ "connect" }, input);
        QCOMPARE(run.status, 64);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("connect: The token holds control characters")),
            qPrintable(run.err));
        QCOMPARE(m_fake->requests().size(), 0);
        QVERIFY(settingsFile().isEmpty());
    }

    // Names and messages from the server reach the terminal on one line,
    // with no control character left to retitle it or forge lines.
    void serverTextIsShownOnOneLine()
    {
        const auto hostile
            = QStringLiteral("Acme\u001b]0;owned\u0007\n* Forged (%1)").arg(accountB);
        QVERIFY(m_fake->answerAccounts(
            FakeCloudflare::Answer::json(accountsAnswer({ { accountA, hostile } }))));
        const auto shown = QStringLiteral("Acme\ufffd]0;owned\ufffd * Forged (%1)").arg(accountB);
        const auto connected = cli({ "connect" }, token.toUtf8());
        QCOMPARE(connected.status, 0);
        QCOMPARE(connected.out,
            QStringLiteral("Connected:\n* %1 (%2) \u00b7 free \u00b7 all Workers\n")
                .arg(shown, accountA));
        QCOMPARE(cli({ "accounts" }).out,
            QStringLiteral("* %1 (%2) \u00b7 free \u00b7 all Workers\n").arg(shown, accountA));

        QVERIFY(m_fake->answerGraphQL(
            {}, FakeCloudflare::Answer::errors({ QStringLiteral("quota\r\n\u001b[2Jgone") })));
        const auto status = cli({ "status", "--force" });
        QCOMPARE(status.status, 1);
        QVERIFY2(status.out.startsWith(shown + QStringLiteral(" \u00b7 Workers Free")),
            qPrintable(status.out));
        QVERIFY2(status.out.endsWith(QStringLiteral("Couldn't refresh: quota  \ufffd[2Jgone\n")),
            qPrintable(status.out));
        for (const QChar c : connected.out + status.out + status.err)
            QVERIFY(c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() != 0x7f));
    }

    // An answer that is no JSON at all (a portal's or proxy's page) says so,
    // rather than blaming the token.
    void htmlListingIsNotAUserToken()
    {
        auto page = FakeCloudflare::Answer::rawBody("<!DOCTYPE html><html>Sign in</html>");
        page.headers = { { "Content-Type", "text/html; charset=UTF-8" } };
        QVERIFY(m_fake->answerAccounts(page));
        const auto run = cli({ "connect" }, token.toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
            QStringLiteral("Couldn't connect: Cloudflare answered HTTP 200 with text/html instead "
                           "of JSON.\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    void emptyTokenIsUsage()
    {
        QCOMPARE(cli({ "connect" }, "  \n").status, 64);
        QCOMPARE(m_fake->requests().size(), 0);
    }

    void statusForms()
    {
        connectTwoAccounts();
        const auto forced = statusJson({ "--force" });
        QCOMPARE(forced.value("fetched").toBool(), true);
        QCOMPARE(graphqlRequests(), 24);
        const auto snapshot = UsageSnapshot::fromJson(forced.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->source, accountA + QStringLiteral("||free"));
        QCOMPARE(SharedStore::loadSnapshot(), snapshot);

        // A fresh cache answers every form without a request.
        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(
            human.out.startsWith(QStringLiteral("Acme \u00b7 Workers Free \u00b7 all Workers\n")),
            qPrintable(human.out));
        QVERIFY(human.out.contains(QStringLiteral("Within plan\n")));
        const auto waybar = cli({ "status", "--waybar" });
        QCOMPARE(waybar.status, 0);
        QCOMPARE(waybar.out.count(QLatin1Char('\n')), 1);
        const auto bar = QJsonDocument::fromJson(waybar.out.toUtf8()).object();
        QCOMPARE(bar.value("class").toString(), QStringLiteral("ok"));
        QCOMPARE(bar.value("text").toString(), QStringLiteral("0%"));
        const auto prometheus = cli({ "status", "--prometheus" });
        QCOMPARE(prometheus.status, 0);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        QVERIFY(samples.size() > 24);
        QCOMPARE(graphqlRequests(), 24);
        QCOMPARE(statusJson().value("fetched").toBool(), false);
    }

    void failingServer()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        const auto human = cli({ "status", "--force" });
        QCOMPARE(human.status, 1);
        QVERIFY(human.out.endsWith(
            QStringLiteral("Couldn't refresh: Cloudflare answered HTTP 500.\n")));
        const auto json = statusJson({ "--force" });
        QCOMPARE(json.value("problem").toString(), QStringLiteral("Cloudflare answered HTTP 500."));
        QVERIFY(json.contains("snapshot"));
        const auto bar
            = QJsonDocument::fromJson(cli({ "status", "--waybar", "--force" }).out.toUtf8())
                  .object();
        QCOMPARE(bar.value("class").toString(), QStringLiteral("problem"));
    }

    void changesShowInTheNextScope()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "plan", "paid" }).status, 0);
        QCOMPARE(cli({ "worker", "api" }).status, 0);
        auto snapshot = UsageSnapshot::fromJson(statusJson().value("snapshot"));
        QCOMPARE(snapshot->source, accountA + QStringLiteral("|api|paid"));
        QVERIFY(snapshot->estimatedOverageUSD);
        // Worker rows carry the filter; the other rows never do.
        int filtered = 0;
        for (const auto &request : m_fake->requests())
            filtered += request.graphqlQuery().contains(QStringLiteral("scriptName: \"api\""));
        QCOMPARE(filtered, 6);

        const auto switched = cli({ "accounts", "switch", accountB });
        QCOMPARE(switched.status, 0);
        QVERIFY(switched.out.contains(QStringLiteral("* Beta")));
        snapshot = UsageSnapshot::fromJson(statusJson().value("snapshot"));
        QCOMPARE(snapshot->source, accountB + QStringLiteral("||free"));

        // Back to A: its Worker filter and plan were remembered.
        QCOMPARE(cli({ "accounts", "switch", accountA }).status, 0);
        QCOMPARE(UsageSnapshot::fromJson(statusJson().value("snapshot"))->source,
            accountA + QStringLiteral("|api|paid"));
        QCOMPARE(cli({ "worker", "--all" }).status, 0);
        QCOMPARE(UsageSnapshot::fromJson(statusJson().value("snapshot"))->source,
            accountA + QStringLiteral("||paid"));
    }

    void removeAccounts()
    {
        connectTwoAccounts();
        const auto removed = cli({ "accounts", "remove", accountA });
        QCOMPARE(removed.status, 0);
        QCOMPARE(removed.out,
            QStringLiteral("* Beta (") + accountB
                + QStringLiteral(") \u00b7 free \u00b7 all Workers\n"));
        QCOMPARE(cli({ "accounts", "remove", accountB }).status, 0);
        QCOMPARE(cli({ "status" }).status, 2);
        QVERIFY(!settingsFile().contains(token.toUtf8()));
    }

    void workers()
    {
        connectTwoAccounts();
        QJsonArray rows;
        for (const auto *name : { "api", "__unknown__", "cron-job" })
            rows.append(QJsonObject { { "dimensions", QJsonObject { { "scriptName", name } } } });
        QVERIFY(m_fake->answerGraphQL(
            QStringLiteral("workersInvocationsAdaptive"), FakeCloudflare::Answer::withRows(rows)));
        const auto run = cli({ "workers" });
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("api\ncron-job\n"));
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown command") << QStringList { "frobnicate" };
        QTest::newRow("unknown plan") << QStringList { "plan", "team" };
        QTest::newRow("missing worker") << QStringList { "worker" };
        QTest::newRow("unknown account") << QStringList { "accounts", "switch", "nope" };
        QTest::newRow("unknown account to remove") << QStringList { "accounts", "remove", "nope" };
        QTest::newRow("token as an argument") << QStringList { "connect", token };
    }

    void badInputChangesNothing()
    {
        QFETCH(QStringList, arguments);
        connectTwoAccounts();
        const auto before = settingsFile();
        const auto requestsBefore = m_fake->requests().size();
        QProcess process;
        process.start(QStringLiteral(TALLYGLASS_CLI_PATH), arguments);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 64);
        const auto err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(!err.contains(token));
        QCOMPARE(settingsFile(), before);
        QCOMPARE(m_fake->requests().size(), requestsBefore);
    }

    void helpAndVersion()
    {
        const auto help = cli({ "--help" });
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("Commands:")));
        for (const auto *command :
            { "status", "connect", "accounts", "plan", "worker", "workers", "limits" })
            QVERIFY(cli({ QString::fromLatin1(command), "--help" })
                        .out.startsWith(QStringLiteral("Usage: tallyglass-cli ")));
        QVERIFY(cli({ "--version" }).out.startsWith(QStringLiteral("tallyglass-cli ")));
        const auto limits = cli({ "limits" });
        QCOMPARE(limits.status, 0);
        QVERIFY(limits.out.contains(QStringLiteral("Worker requests")));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
