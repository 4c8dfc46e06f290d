// tallyglass-cli, every command: bad input, failed writes and damaged settings change nothing.
#include "CliFixture.h"
#include "Storage.h"

class CliSettingsTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown command") << QStringList { "frobnicate" };
        QTest::newRow("unknown plan") << QStringList { "plan", "team" };
        QTest::newRow("cycle day past 28") << QStringList { "plan", "paid", "--cycle-day", "31" };
        QTest::newRow("cycle day not a number") << QStringList { "plan", "--cycle-day", "first" };
        QTest::newRow("unknown row") << QStringList { "history", "requests" };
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

    void failedWritesChangeNothing_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withToken");
        const QList<QPair<const char *, QStringList>> commands {
            { "plan", { "plan", "paid" } },
            { "cycle day", { "plan", "--cycle-day", "9" } },
            { "worker", { "worker", "api" } },
            { "switch", { "accounts", "switch", accountB } },
            { "remove", { "accounts", "remove", accountB } },
            { "connect", { "connect" } },
            { "status", { "status", "--force" } },
        };
        for (const bool readOnly : { false, true }) {
            for (const auto &[name, arguments] : commands) {
                QTest::addRow("%s, %s", readOnly ? "read-only" : "full disk", name)
                    << readOnly << arguments << (arguments.first() == QLatin1String("connect"));
            }
        }
    }

    // The settings folder on a file system that is full, or read-only: a
    // fault that root cannot write past either.
    void failedWritesChangeNothing()
    {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, arguments);
        QFETCH(bool, withToken);
        Test::ScratchMount mount;
        if (!mount.mount(Storage::fromEnvironment().folder, 256 * 1024))
            QSKIP(qPrintable(mount.errorText()));
        connectTwoAccounts();
        const auto before = settingsFile();
        QVERIFY(readOnly ? mount.setReadOnly(true) : mount.fill());
        const auto run = cli(arguments, withToken ? token.toUtf8() + "\n" : QByteArray());
        QCOMPARE(run.status, 1);
        // One line naming the file: on standard error, or as the status's problem line.
        const bool isStatus = arguments.first() == QLatin1String("status");
        const auto said = isStatus
            ? run.out.split(QLatin1Char('\n')).filter(QStringLiteral("Couldn't"))
            : run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(said.size(), 1);
        qInfo("%s", qPrintable(said.first()));
        QVERIFY2(said.first().contains(Storage::fromEnvironment().shared.filePath()),
            qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("Connected")));
        QVERIFY(!run.out.contains(QStringLiteral("Plan:")));
        QVERIFY(!run.out.contains(QStringLiteral("Billing cycle:")));
        QCOMPARE(settingsFile(), before);
        // Space freed, or writable again: still connected, and writes work.
        QVERIFY(readOnly ? mount.setReadOnly(false) : mount.unfill());
        QCOMPARE(cli({ "accounts" }).out.count(QLatin1Char('\n')), 2);
        QCOMPARE(cli({ "plan", "paid" }).status, 0);
    }

    void settingsPathIsAFolder()
    {
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().shared.filePath()));
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(
            accountsAnswer({ { accountA, QStringLiteral("Acme") } }))));
        for (const auto &arguments :
            { QStringList { "connect" }, QStringList { "status" }, QStringList { "accounts" } }) {
            const auto run = cli(arguments, token.toUtf8() + "\n");
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(run.err.contains(Storage::fromEnvironment().shared.filePath()),
                qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        }
        QVERIFY(QFileInfo(Storage::fromEnvironment().shared.filePath()).isDir());
        QVERIFY(QDir(Storage::fromEnvironment().shared.filePath()).removeRecursively());
    }

    void damagedSettingsAreReportedThenKeptAside()
    {
        connectTwoAccounts();
        auto full = settingsFile();
        const auto damaged = full.left(full.size() / 2);
        QFile file(Storage::fromEnvironment().shared.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        const auto problem = QStringLiteral("The settings file %1 is damaged: it is not a JSON "
                                            "object.\n")
                                 .arg(file.fileName());
        for (const auto &arguments : { QStringList { "status" }, QStringList { "accounts" },
                 QStringList { "plan", "paid" }, QStringList { "accounts", "remove", accountA } }) {
            const auto run = cli(arguments);
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err, problem);
            QVERIFY(run.out.isEmpty());
        }
        QCOMPARE(settingsFile(), damaged);
        // Connecting starts anew, and says where the damaged file went.
        const auto run = cli({ "connect" }, token.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
        const auto copies = Storage::fromEnvironment().shared.damagedCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(run.err,
            QStringLiteral("The damaged settings file was kept as %1.\n").arg(copies.first()));
        QFile copy(copies.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
        QCOMPARE(cli({ "accounts" }).status, 0);
    }
};

QTEST_GUILESS_MAIN(CliSettingsTest)
#include "tst_cli_settings.moc"
