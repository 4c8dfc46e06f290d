// tallyglass-cli history: one metric for each day, and its refusals.
#include "CliFixture.h"
#include "Storage.h"

class CliHistoryTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    // Every day of the cycle so far, a day without usage as 0, with the share
    // of the free plan's daily limit, and a sparkline over them.
    void historyShowsEveryDay()
    {
        connectTwoAccounts();
        const int day = cycleDayWithPace();
        QCOMPARE(cli({ "plan", "--cycle-day", QString::number(day) }).status, 0);
        answerRequestsWithAGap();
        const auto run = cli({ "history", "workerRequests", "--force" });
        QCOMPARE(run.status, 0);
        const auto lines = run.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Acme \u00b7 Workers Free \u00b7 all Workers"));
        QVERIFY2(lines.contains(QStringLiteral("Day        Worker requests   Used")),
            qPrintable(run.out));
        for (const auto &[days, figure] : { std::pair { -2, "1\\.2k +1%" },
                 std::pair { -1, "0 +0%" }, std::pair { 0, "300 +<1%" } }) {
            const QRegularExpression line(isoDay(days) + QStringLiteral(" +") + figure);
            QVERIFY2(lines.indexOf(line) > 0, qPrintable(run.out));
        }
        // From the cycle's first day to today, one block each.
        const auto cycle = BillingCycle::containing(QDateTime::currentDateTimeUtc(), day);
        const auto dayCount = cycle.dayNumber(QDateTime::currentDateTimeUtc());
        const auto spark = lines.indexOf(QRegularExpression(QStringLiteral("[\u2581-\u2588]+")));
        QVERIFY2(spark > 0, qPrintable(run.out));
        QCOMPARE(lines.at(spark).size(), dayCount);
        QVERIFY(lines.at(spark).endsWith(QStringLiteral("\u2588\u2581\u2583")));
        QVERIFY(lines.at(spark + 1).startsWith(QStringLiteral("Updated ")));

        // The same days as JSON, from the stored reading.
        const int before = graphqlRequests();
        const auto json = cli({ "history", "--json", "workerRequests" });
        QCOMPARE(json.status, 0);
        QCOMPARE(graphqlRequests(), before);
        const auto document = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(document.value("id").toString(), QStringLiteral("workerRequests"));
        QCOMPARE(document.value("label").toString(), QStringLiteral("Worker requests"));
        QCOMPARE(document.value("unit").toString(), QStringLiteral("count"));
        QCOMPARE(document.value("limit").toDouble(), 100000.0);
        QCOMPARE(document.value("limitWindow").toString(), QStringLiteral("day"));
        const auto days = document.value("days").toArray();
        QCOMPARE(days.size(), dayCount);
        QCOMPARE(days.first().toObject().value("date").toString(),
            UtcCalendar::date(cycle.start).toString(Qt::ISODate));
        QCOMPARE(days.last().toObject(), (QJsonObject { { "date", isoDay(0) }, { "value", 300 } }));
        QCOMPARE(days.at(days.size() - 2).toObject(),
            (QJsonObject { { "date", isoDay(-1) }, { "value", 0 } }));
    }

    void historyRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("not connected") << "none" << QStringList { "history" } << 2
                                       << "Not connected. Run tallyglass-cli connect.";
        QTest::newRow("unknown row")
            << "connected" << QStringList { "history", "workerRequest" } << 64
            << "history: unknown row 'workerRequest'; use one of " + catalogIDs() + ".";
        QTest::newRow("stored without daily figures")
            << "older snapshot" << QStringList { "history" } << 1
            << "history: the stored reading has no daily figures for Worker requests; "
               "'tallyglass-cli history --force' fetches them.";
        QTest::newRow("failed refresh, nothing stored")
            << "failing" << QStringList { "history", "kvReads" } << 1
            << "Couldn't refresh: Cloudflare answered HTTP 500.";
    }

    void historyRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (setup != QLatin1String("none"))
            connectTwoAccounts();
        if (setup == QLatin1String("older snapshot")) {
            QJsonArray values;
            values.append(QJsonObject { { "id", "workerRequests" }, { "label", "Worker requests" },
                { "today", 1600 }, { "month", 90000 }, { "limit", 100000 }, { "unit", "count" } });
            const QJsonObject stored { { "fetchedAt",
                                           toReferenceSeconds(QDateTime::currentDateTimeUtc()) },
                { "plan", "free" }, { "values", values }, { "source", accountA + "||free" } };
            QVERIFY(!QCoro::waitFor(SnapshotPublisher::save(
                Storage::fromEnvironment(), *UsageSnapshot::fromJson(stored))));
        }
        if (setup == QLatin1String("failing"))
            QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        const auto run = cli(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message + QLatin1Char('\n'));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliHistoryTest)
#include "tst_cli_history.moc"
