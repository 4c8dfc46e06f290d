#include "MetricView.h"
#include "PanelRules.h"
#include "SnapshotView.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "TrayLabel.h"

#include <QMargins>
#include <QTest>

using namespace Tallyglass;
using Tallyglass::Test::utc;

namespace {

MetricValue metric(const char *id, std::optional<double> reading, std::optional<double> limit)
{
    return MetricValue { QString::fromLatin1(id), QString::fromLatin1(id), reading, reading,
        std::nullopt, limit, QStringLiteral("count") };
}

UsageSnapshot snapshotAt(double fraction)
{
    return UsageSnapshot { utc("2025-03-14T09:00:00"), Plan::Free,
        { metric("workerRequests", fraction * 100000, 100000) }, {}, {} };
}

QStringList ids(const QVariantList &views)
{
    QStringList out;
    for (const auto &view : views)
        out << view.value<MetricView>().id();
    return out;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<Tallyglass::UsageSnapshot>)
Q_DECLARE_METATYPE(Tallyglass::TrayLabel::Symbol)

class TrayLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label_data()
    {
        QTest::addColumn<std::optional<UsageSnapshot>>("snapshot");
        QTest::addColumn<bool>("showsPercent");
        QTest::addColumn<TrayLabel::Symbol>("symbol");
        QTest::addColumn<QString>("text");
        using S = TrayLabel::Symbol;
        const std::optional<UsageSnapshot> none;
        const UsageSnapshot unlimited { utc("2025-03-14T09:00:00"), Plan::Free,
            { metric("workerCPUTime", 5, std::nullopt) }, {}, {} };
        QTest::newRow("no snapshot") << none << true << S::Cloud << "";
        QTest::newRow("no fullest metric") << std::optional(unlimited) << true << S::Cloud << "";
        QTest::newRow("just under the warning")
            << std::optional(snapshotAt(0.8499)) << true << S::Cloud << "85%";
        QTest::newRow("warning") << std::optional(snapshotAt(0.85)) << true << S::WarningCloud
                                 << "85%";
        QTest::newRow("percent off")
            << std::optional(snapshotAt(0.9)) << false << S::WarningCloud << "";
        QTest::newRow("under one percent")
            << std::optional(snapshotAt(0.004)) << true << S::Cloud << "<1%";
        QTest::newRow("overrun") << std::optional(snapshotAt(1.5)) << true << S::WarningCloud
                                 << "150%";
    }

    void label()
    {
        QFETCH(std::optional<UsageSnapshot>, snapshot);
        QFETCH(bool, showsPercent);
        const auto label = TrayLabel::of(snapshot, showsPercent);
        QTEST(label.symbol, "symbol");
        QTEST(label.text, "text");
        QVERIFY(label.tooltip.startsWith(QStringLiteral("Tallyglass")));
    }

    void tooltipSaysItInWords()
    {
        QCOMPARE(TrayLabel::of(snapshotAt(0.42), false).tooltip,
            QStringLiteral("Tallyglass: workerRequests at 42% of the plan"));
        QCOMPARE(TrayLabel::of(std::nullopt, true).tooltip, QStringLiteral("Tallyglass"));
    }

    void subtitle_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        const auto at = utc("2025-03-14T09:00:00");
        QTest::newRow("free, hours left")
            << UsageSnapshot { at, Plan::Free, {}, {}, {} } << utc("2025-03-14T21:27:10")
            << "Today · resets in 2h 32m";
        QTest::newRow("free, minutes left")
            << UsageSnapshot { at, Plan::Free, {}, {}, {} } << utc("2025-03-14T23:15:00")
            << "Today · resets in 45m";
        QTest::newRow("paid without an estimate")
            << UsageSnapshot { at, Plan::Paid, {}, {}, {} } << at << "This month so far";
        QTest::newRow("paid with an estimate") << UsageSnapshot { at, Plan::Paid, {}, 7.5, {} }
                                               << at << "This month · about $12.50 bill";
    }

    void subtitle()
    {
        QFETCH(UsageSnapshot, snapshot);
        QFETCH(QDateTime, now);
        QTEST(PanelRules::subtitle(SnapshotView(snapshot), now), "text");
    }

    void panelBlocksNeverRepeatTheHeadline_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("small");
        const auto at = utc("2025-03-14T09:00:00");
        QTest::newRow("every metric under 1%") << UsageSnapshot { at, Plan::Free,
            { metric("a", 5, 1000), metric("b", 2, 1000), metric("c", 0, 1000),
                metric("d", 3, std::nullopt) },
            {}, {} } << QStringList {} << QStringList { "b", "d" };
        QTest::newRow("rows after the headline") << UsageSnapshot { at, Plan::Free,
            { metric("a", 500, 1000), metric("b", 20, 1000), metric("c", 900, 1000),
                metric("d", 1, 1000) },
            {}, {} } << QStringList { "a", "b" } << QStringList { "d" };
        QTest::newRow("nothing with a limit")
            << UsageSnapshot { at, Plan::Free, { metric("a", 5, std::nullopt) }, {}, {} }
            << QStringList {} << QStringList { "a" };
    }

    void panelBlocksNeverRepeatTheHeadline()
    {
        QFETCH(UsageSnapshot, snapshot);
        QTEST(ids(PanelRules::rows(SnapshotView(snapshot))), "rows");
        QTEST(ids(PanelRules::smallMetrics(SnapshotView(snapshot))), "small");
    }

    void updatedText_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("just fetched") << 59 << "Updated now";
        QTest::newRow("minutes") << 5 * 60 + 10 << "Updated 5 min. ago";
        QTest::newRow("hours") << 2 * 3600 + 5 << "Updated 2 hr. ago";
        QTest::newRow("yesterday") << 30 * 3600 << "Updated yesterday";
        QTest::newRow("days") << 3 * 86400 << "Updated 3 days ago";
        QTest::newRow("clock behind") << -20 << "Updated now";
    }

    void updatedText()
    {
        QFETCH(int, secondsAgo);
        const auto now = utc("2025-03-14T09:00:00");
        QTEST(PanelRules::updatedText(now.addSecs(-secondsAgo), now), "text");
    }
};

QTEST_GUILESS_MAIN(TrayLabelTest)
#include "tst_traylabel.moc"
