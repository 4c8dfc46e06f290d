#include "AlertFixtures.h"
#include "AlertNotes.h"
#include "Catalog.h"
#include "TestClock.h"

#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::metric;
using Tallyglass::Test::snapshot;
using Tallyglass::Test::utc;
using Note = UsageAlerts::Note;

// 14h 33m before the next 00:00 UTC.
static const char *const fetchedAt = "2025-03-14T09:26:53";

class AlertNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Test::useAlertResources(); }

    void thresholdNote_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<MetricValue>("value");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("id");

        QTest::newRow("free warning") << Plan::Free << metric("workerRequests", 85000, 1, 100000)
                                      << 0.8 << "Worker requests at 85% of today's limit"
                                      << "85k of 100k. The limit resets at 00:00 UTC, in 14h 33m."
                                      << "acct||free|2025-03-14|workerRequests|warning";
        QTest::newRow("free at the threshold")
            << Plan::Free << metric("workerRequests", 80000, 1, 100000) << 0.8
            << "Worker requests at 80% of today's limit"
            << "80k of 100k. The limit resets at 00:00 UTC, in 14h 33m."
            << "acct||free|2025-03-14|workerRequests|warning";
        QTest::newRow("free reached")
            << Plan::Free << metric("workerRequests", 100000, 1, 100000) << 0.8
            << "Worker requests reached today's limit"
            << "100k of 100k. Cloudflare refuses more until the 00:00 UTC reset, in 14h 33m."
            << "acct||free|2025-03-14|workerRequests|limit";
        QTest::newRow("free gauge has no reset sentence")
            << Plan::Free << metric("doStorage", 4.5e9, 1, 5e9) << 0.8
            << "DO storage at 90% of today's limit"
            << "4.5 GB of 5 GB."
            << "acct||free|2025-03-14|doStorage|warning";
        QTest::newRow("below one percent")
            << Plan::Free << metric("workerRequests", 500, 1, 100000) << 0.0
            << "Worker requests at <1% of today's limit"
            << "500 of 100k. The limit resets at 00:00 UTC, in 14h 33m."
            << "acct||free|2025-03-14|workerRequests|warning";
        QTest::newRow("paid past the included amount")
            << Plan::Paid << metric("workerRequests", 1, 12e6, 10e6) << 0.8
            << "Worker requests passed this month's included amount"
            << "12.0M of 10.0M. Cloudflare bills $0.30 per million past it."
            << "acct||free|2025-03|workerRequests|limit";
        auto r2 = metric("r2ClassA", 2000, 900000, 1e6);
        r2.monthlyLimit = true;
        QTest::newRow("free monthly allowance, judged and keyed by the month")
            << Plan::Free << r2 << 0.8 << "R2 Class A ops at 90% of this month's free allowance"
            << "900k of 1.0M."
            << "acct||free|2025-03|r2ClassA|warning";
        QTest::newRow("paid warning")
            << Plan::Paid << metric("workerRequests", 1, 9e6, 10e6) << 0.8
            << "Worker requests at 90% of this month's included amount"
            << "9.0M of 10.0M. Past it, Cloudflare bills $0.30 per million."
            << "acct||free|2025-03|workerRequests|warning";
        QTest::newRow("paid neurons priced per thousand")
            << Plan::Paid << metric("aiNeurons", 1, 250000, 310000) << 0.8
            << "Workers AI neurons at 81% of this month's included amount"
            << "250k of 310k. Past it, Cloudflare bills $0.011 per thousand."
            << "acct||free|2025-03|aiNeurons|warning";
        QTest::newRow("paid without a price entry")
            << Plan::Paid << metric("workerErrors", 1, 120, 100) << 0.8
            << "Worker errors passed this month's included amount"
            << "120 of 100."
            << "acct||free|2025-03|workerErrors|limit";
        QTest::newRow("paid with a zero price block")
            << Plan::Paid << metric("kvReads", 1, 11e6, 10e6) << 0.8
            << "KV reads passed this month's included amount"
            << "11.0M of 10.0M."
            << "acct||free|2025-03|kvReads|limit";
    }

    void thresholdNote()
    {
        QFETCH(Plan, plan);
        QFETCH(MetricValue, value);
        QFETCH(double, threshold);
        const auto notes
            = AlertNotes::thresholdNotes(snapshot(utc(fetchedAt), plan, { value }), threshold);
        QCOMPARE(notes.size(), 1);
        QTEST(notes[0].title, "title");
        QTEST(notes[0].body, "body");
        QTEST(notes[0].id, "id");
        QVERIFY(notes[0].once);
    }

    void thresholdSkips_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<MetricValue>("value");
        QTest::newRow("below the threshold")
            << Plan::Free << metric("workerRequests", 79999, 1, 1e5);
        QTest::newRow("no limit") << Plan::Free << metric("workerRequests", 1e6, 1, std::nullopt);
        QTest::newRow("zero limit") << Plan::Free << metric("workerRequests", 1e6, 1, 0);
        QTest::newRow("no reading for the plan")
            << Plan::Paid << metric("workerRequests", 1e6, std::nullopt, 1e5);
        MetricValue unknown = metric("workerRequests", 1e6, 1e6, 1e5);
        unknown.id = QStringLiteral("notInCatalog");
        QTest::newRow("not in the catalog") << Plan::Free << unknown;
    }

    void thresholdSkips()
    {
        QFETCH(Plan, plan);
        QFETCH(MetricValue, value);
        QVERIFY(
            AlertNotes::thresholdNotes(snapshot(utc(fetchedAt), plan, { value }), 0.8).isEmpty());
    }

    void thresholdNotesFullestFirstWithoutSource()
    {
        const auto notes
            = AlertNotes::thresholdNotes(snapshot(utc(fetchedAt), Plan::Free,
                                             {
                                                 metric("workerRequests", 85000, 1, 1e5),
                                                 metric("kvWrites", 1200, 1, 1000),
                                                 metric("doRequests", 10, 1, 1e5),
                                             },
                                             std::nullopt),
                0.8);
        QStringList ids;
        for (const auto &note : notes)
            ids << note.id;
        QCOMPARE(ids,
            QStringList({ "|2025-03-14|kvWrites|limit", "|2025-03-14|workerRequests|warning" }));
    }

    void priceText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected"); // empty: no price
        QTest::newRow("per million") << "workerRequests"
                                     << "$0.30 per million";
        QTest::newRow("third digit kept") << "d1RowsRead"
                                          << "$0.001 per million";
        QTest::newRow("two digits") << "doRequests"
                                    << "$0.15 per million";
        QTest::newRow("neurons per thousand") << "aiNeurons"
                                              << "$0.011 per thousand";
        QTest::newRow("browser time per hour") << "browserHours"
                                               << "$0.09 per hour";
        QTest::newRow("no entry") << "workerErrors"
                                  << "";
        QTest::newRow("no price") << "doStorage"
                                  << "";
        QTest::newRow("no block size") << "kvWrites"
                                       << "";
        QTest::newRow("zero block size") << "kvReads"
                                         << "";
    }

    void priceText()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        const auto text = AlertNotes::priceText(*catalogSpec(id));
        QCOMPARE(text.value_or(QString()), expected);
        QCOMPARE(text.has_value(), !expected.isEmpty());
    }

    void budgetNote_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<double>("budget");
        QTest::addColumn<std::optional<double>>("estimate");
        QTest::addColumn<QString>("title"); // empty: no note
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("id");

        QTest::newRow("past the budget")
            << Plan::Paid << 10.0 << std::optional<double>(12.345) << "Estimated charges passed $10"
            << "About $12.35 past your plan's included usage this month, by Tallyglass's estimate."
            << "acct||free|2025-03|budget|10.0";
        QTest::newRow("exactly the budget")
            << Plan::Paid << 25.0 << std::optional<double>(25) << "Estimated charges passed $25"
            << "About $25.00 past your plan's included usage this month, by Tallyglass's estimate."
            << "acct||free|2025-03|budget|25.0";
        QTest::newRow("fractional budget")
            << Plan::Paid << 0.75 << std::optional<double>(3) << "Estimated charges passed $1"
            << "About $3.00 past your plan's included usage this month, by Tallyglass's estimate."
            << "acct||free|2025-03|budget|0.75";
        QTest::newRow("below the budget") << Plan::Paid << 10.0 << std::optional<double>(9.99) << ""
                                          << ""
                                          << "";
        QTest::newRow("budget off") << Plan::Paid << 0.0 << std::optional<double>(50) << ""
                                    << ""
                                    << "";
        QTest::newRow("negative budget") << Plan::Paid << -5.0 << std::optional<double>(50) << ""
                                         << ""
                                         << "";
        QTest::newRow("free plan") << Plan::Free << 10.0 << std::optional<double>(50) << ""
                                   << ""
                                   << "";
        QTest::newRow("no estimate") << Plan::Paid << 10.0 << std::optional<double>() << ""
                                     << ""
                                     << "";
    }

    void budgetNote()
    {
        QFETCH(Plan, plan);
        QFETCH(double, budget);
        QFETCH(std::optional<double>, estimate);
        QFETCH(QString, title);
        const auto note = AlertNotes::budgetNote(
            snapshot(utc(fetchedAt), plan, {}, QStringLiteral("acct||free"), estimate), budget);
        QCOMPARE(note.has_value(), !title.isEmpty());
        if (!note)
            return;
        QCOMPARE(note->title, title);
        QTEST(note->body, "body");
        QTEST(note->id, "id");
        QVERIFY(note->once);
    }

    void decimalText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 10.0 << "10.0";
        QTest::newRow("hundred") << 100.0 << "100.0";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("million stays plain") << 1e6 << "1000000.0";
    }

    void decimalText()
    {
        QFETCH(double, number);
        QTEST(AlertNotes::decimalText(number), "expected");
    }
};

QTEST_GUILESS_MAIN(AlertNotesTest)
#include "tst_alertnotes.moc"
