// tallyglass-cli plan: the plan and the billing cycle's start day.
#include "CliFixture.h"
#include "Storage.h"

class CliPlanTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    // The cycle's start day is the current account's, remembered with it; the
    // plan stays unless given.
    void planCycleDay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("cycleDay");
        QTest::addColumn<QString>("said");
        QTest::newRow("day alone") << QStringList { "plan", "--cycle-day", "17" } << "free" << 17
                                   << "Billing cycle: from day 17 of each month";
        QTest::newRow("plan and day")
            << QStringList { "plan", "paid", "--cycle-day=28" } << "paid" << 28
            << "Plan: paid\nBilling cycle: from day 28 of each month";
        QTest::newRow("plan alone")
            << QStringList { "plan", "paid" } << "paid" << 1 << "Plan: paid";
    }

    void planCycleDay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, plan);
        QFETCH(int, cycleDay);
        QFETCH(QString, said);
        connectTwoAccounts();
        const auto run = cli(arguments);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(said), qPrintable(run.out));
        if (said.contains(QStringLiteral("Billing cycle"))) {
            const auto next = BillingCycle::containing(QDateTime::currentDateTimeUtc(), cycleDay);
            QVERIFY2(run.out.endsWith(QStringLiteral(" (the next one starts %1)\n")
                                          .arg(formatShortDate(next.endDate()))),
                qPrintable(run.out));
        }
        auto stored = UsageSettings::loadDocument(Storage::fromEnvironment().shared);
        QCOMPARE(planRawValue(stored.plan), plan);
        QCOMPARE(stored.cycleDay, cycleDay);
        QCOMPARE(stored.findSavedAccount(accountA)->cycleDay, cycleDay);
        QCOMPARE(stored.findSavedAccount(accountB)->cycleDay, 1);

        // Each account keeps its own day.
        QCOMPARE(cli({ "accounts", "switch", accountB }).status, 0);
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).cycleDay, 1);
        const auto accounts = cli({ "accounts", "switch", accountA });
        QCOMPARE(accounts.status, 0);
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).cycleDay, cycleDay);
        QCOMPARE(accounts.out.contains(QStringLiteral(" \u00b7 cycle from day %1\n").arg(cycleDay)),
            cycleDay != 1);
    }

    // Settings stored before billing cycles read as cycles from the 1st, and
    // the day set reaches the next refresh.
    void olderSettingsCycleFromTheFirst()
    {
        connectTwoAccounts();
        const QJsonObject older { { "accountID", accountA }, { "workerScript", "" },
            { "plan", "paid" },
            { "savedAccounts",
                QJsonArray { QJsonObject { { "id", accountA }, { "name", "Acme" },
                    { "workerScript", "" }, { "plan", "paid" } } } } };
        QVERIFY(!Storage::fromEnvironment().shared.setData(
            UsageSettings::suiteKey(), QJsonDocument(older).toJson(QJsonDocument::Compact)));
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).cycleDay, 1);
        QCOMPARE(cli({ "accounts" }).out,
            QStringLiteral("* Acme (%1) \u00b7 paid \u00b7 all Workers\n").arg(accountA));
        auto snapshot = UsageSnapshot::fromJson(statusJson({ "--force" }).value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->cycle(), BillingCycle::containing(snapshot->fetchedAt, 1));

        const int day = cycleDayWithPace();
        QCOMPARE(cli({ "plan", "--cycle-day", QString::number(day) }).status, 0);
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).plan, Plan::Paid);
        snapshot = UsageSnapshot::fromJson(statusJson({ "--force" }).value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->cycle(), BillingCycle::containing(snapshot->fetchedAt, day));
    }
};

QTEST_GUILESS_MAIN(CliPlanTest)
#include "tst_cli_plan.moc"
