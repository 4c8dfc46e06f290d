// tallyglass-cli workers: the Workers of the last seven days.
#include "CliFixture.h"

class CliWorkersTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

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
        QVERIFY(m_fake->reset());
        const auto none = cli({ "workers" });
        QCOMPARE(none.status, 0);
        QCOMPARE(none.out, QStringLiteral("No Worker had requests in the last seven days.\n"));
    }
};

QTEST_GUILESS_MAIN(CliWorkersTest)
#include "tst_cli_workers.moc"
