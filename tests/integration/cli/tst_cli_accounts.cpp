// tallyglass-cli accounts and worker: switching, removing and measuring one Worker.
#include "CliFixture.h"

class CliAccountsTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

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
};

QTEST_GUILESS_MAIN(CliAccountsTest)
#include "tst_cli_accounts.moc"
