#pragma once

#include "BillingCycle.h"
#include "Catalog.h"
#include "Commands.h"
#include "FakeCloudflare.h"
#include "Formatting.h"
#include "PrometheusParser.h"
#include "QuickStatus.h"
#include "ReferenceDate.h"
#include "ScratchMount.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "Storage.h"
#include "UsageSettings.h"
#include "UsageSnapshot.h"
#include "UtcCalendar.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

inline const QString accountA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
inline const QString accountB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
inline const QString token = QStringLiteral("cli-secret-token");
inline const QString envToken = QStringLiteral("environment-secret-token");

// An environment variable of this process set for a scope; empty is unset.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QString &value)
        : m_name(name)
    {
        if (!value.isEmpty())
            qputenv(m_name, value.toUtf8());
    }
    ~ScopedVariable() { qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
};

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// A cycle start day whose cycle holds at least two complete UTC days before
// today, so that month readings have a pace.
inline int cycleDayWithPace()
{
    const auto today = QDateTime::currentDateTimeUtc().date();
    return std::min(today.addDays(-3).day(), BillingCycle::lastStartDay);
}

inline QString catalogIDs()
{
    QStringList ids;
    for (const auto &spec : catalog())
        ids << spec.id;
    return ids.join(QStringLiteral(", "));
}

inline QString isoDay(int daysFromToday)
{
    return QDateTime::currentDateTimeUtc().date().addDays(daysFromToday).toString(Qt::ISODate);
}

inline QJsonObject accountsAnswer(const QList<QPair<QString, QString>> &accounts)
{
    QJsonArray result;
    for (const auto &[id, name] : accounts)
        result.append(QJsonObject { { "id", id }, { "name", name } });
    return QJsonObject { { "success", true }, { "result", result } };
}

// What every command line test starts from: a fake Cloudflare with its own
// resource folder, no settings, and a way to run the program.
class CliFixture : public QObject
{
protected:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;

    Run cli(const QStringList &arguments, const QByteArray &input = {},
        const QMap<QString, QString> &environment = {})
    {
        return run(QStringLiteral(TALLYGLASS_CLI_PATH), arguments, input, environment);
    }

    Run run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
        const QMap<QString, QString> &environment = {})
    {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.start(program, arguments);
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
        if (run.out.contains(token) || run.err.contains(token) || run.out.contains(envToken)
            || run.err.contains(envToken))
            run.status = -2;
        return run;
    }

    QByteArray settingsFile() const
    {
        QFile file(Storage::fromEnvironment().shared.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int graphqlRequests()
    {
        int count = 0;
        for (const auto &request : m_fake->requests())
            count += request.path == QLatin1String("/client/v4/graphql");
        return count;
    }

    // One request per distinct query: on the 1st of a UTC month today's and
    // the month's windows are the same.
    static int requestsPerRefresh()
    {
        return QDateTime::currentDateTimeUtc().date().day() == 1 ? 24 : 48;
    }

    void connectTwoAccounts()
    {
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer(
            { { accountA, QStringLiteral("Acme") }, { accountB, QStringLiteral("Beta") } }))));
        const auto run = cli({ "connect" }, token.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
    }

    QString resourceFolder() const { return m_scratch.path() + QStringLiteral("/res"); }

    // Tokens in the keyring, as shipped; the tests run without a session bus.
    void useKeyring()
    {
        QVERIFY(m_fake->useResourceFolder(resourceFolder(), QStringLiteral("dev.tallyglass.cli"),
            QStringLiteral("dev.tallyglass")));
    }

    QByteArray infoFile() const
    {
        QFile file(resourceFolder() + QStringLiteral("/Info.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QJsonObject statusJson(const QStringList &extra = {})
    {
        const auto run = cli(QStringList { "status", "--json" } + extra);
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    // Worker requests on two days with none between them: the day before
    // yesterday and today.
    void answerRequestsWithAGap()
    {
        QJsonArray rows;
        for (const auto &[day, requests] : { std::pair { -2, 1200 }, std::pair { 0, 300 } }) {
            rows.append(QJsonObject {
                { "sum",
                    QJsonObject { { "requests", requests }, { "cpuTimeUs", 0 }, { "errors", 0 } } },
                { "dimensions", QJsonObject { { "date", isoDay(day) } } } });
        }
        QVERIFY(m_fake->answerGraphQL(
            QStringLiteral("workersInvocationsAdaptive"), FakeCloudflare::Answer::withRows(rows)));
    }

    void startFake()
    {
        QString error;
        m_fake
            = FakeCloudflare::start(error, resourceFolder(), QStringLiteral("dev.tallyglass.cli"));
        QVERIFY2(m_fake, qPrintable(error));
        QFile::remove(Storage::fromEnvironment().shared.filePath());
    }

    void stopFake() { m_fake.reset(); }
};
