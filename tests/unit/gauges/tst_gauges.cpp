#include "MetricView.h"
#include "SnapshotView.h"
#include "TestClock.h"
#include "TestTypes.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)

using namespace Tallyglass;

namespace {

MetricValue metric(const char *id, std::optional<double> reading, std::optional<double> limit)
{
    MetricValue value;
    value.id = QString::fromLatin1(id);
    value.label = QStringLiteral("Label ") + QLatin1String(id);
    value.today = value.month = reading;
    value.limit = limit;
    value.unit = QStringLiteral("count");
    return value;
}

UsageSnapshot snapshotOf(const QDateTime &fetchedAt, Plan plan, QList<MetricValue> values,
    std::optional<double> estimate)
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = fetchedAt;
    snapshot.plan = plan;
    snapshot.values = std::move(values);
    snapshot.estimatedOverageUSD = estimate;
    return snapshot;
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root->objectName() == name)
        found.append(root);
    for (auto *child : root->childItems())
        found += itemsNamed(child, name);
    return found;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    const auto found = itemsNamed(root, name);
    return found.size() == 1 ? found.first() : nullptr;
}

// A paid row at 50% of its limit on its cycle's 18th day, with a few days'
// figures.
MetricValue pacedRow(std::optional<double> projected, bool daily)
{
    auto value = metric("a", 50, 100);
    value.projected = projected;
    if (daily)
        value.daily = { { QDate(2026, 12, 16), 3 }, { QDate(2026, 12, 17), 6 } };
    return value;
}

SnapshotView pacedSnapshot(const MetricValue &value)
{
    auto snapshot = snapshotOf(Test::utc("2026-12-18T09:00:00"), Plan::Paid, { value }, 0.0);
    snapshot.cycleStart = Test::utc("2026-12-01T00:00:00");
    return SnapshotView(snapshot);
}

// Pixels of about this colour in a part of the image.
int pixelsOf(const QImage &image, const QRect &part, const QColor &color)
{
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - color.red()) < 40
                && std::abs(pixel.green() - color.green()) < 40
                && std::abs(pixel.blue() - color.blue()) < 40;
        }
    }
    return count;
}

} // namespace

// Loads one gauge into an offscreen window, with the properties given.
class GaugeHost
{
public:
    GaugeHost(const QByteArray &type, const QVariantMap &properties, QSizeF size = { 300, 80 })
    {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData("import Tallyglass.Gauges\n" + type + " {}", QUrl());
        m_item.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!m_item) {
            qWarning() << component.errorString();
            return;
        }
        m_item->setSize(size);
        m_item->setParentItem(m_window.contentItem());
        m_window.resize(size.toSize());
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        QVERIFY(QQuickTest::qWaitForPolish(&m_window));
    }

    QQuickItem *item() const { return m_item.get(); }
    QString text(const QString &name) const
    {
        auto *item = itemNamed(m_item.get(), name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_item;
};

class GaugesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Drawn as the screenshots and the panel are, so grabs work offscreen.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void ringTextUsesTheUnclampedFraction_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0%";
        QTest::newRow("under one percent") << 0.004 << "<1%";
        QTest::newRow("overrun") << 1.5 << "150%";
    }

    void ringTextUsesTheUnclampedFraction()
    {
        QFETCH(double, fraction);
        GaugeHost host("UsageRing", { { "fraction", fraction } }, { 64, 64 });
        QVERIFY(host.item());
        QTEST(host.text(QStringLiteral("ringText")), "text");
    }

    void barFillIsNeverShorterThanTall_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("width");
        QTest::newRow("zero shows a dot") << 0.0 << 4.0;
        QTest::newRow("half") << 0.5 << 100.0;
        QTest::newRow("overrun fills") << 3.0 << 200.0;
    }

    void barFillIsNeverShorterThanTall()
    {
        QFETCH(double, fraction);
        GaugeHost host("UsageBar", { { "fraction", fraction } }, { 200, 4 });
        QVERIFY(host.item());
        auto *fill = itemNamed(host.item(), QStringLiteral("barFill"));
        QVERIFY(fill);
        QTEST(fill->width(), "width");
    }

    void metricRow_data()
    {
        QTest::addColumn<MetricValue>("value");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("bar");
        QTest::newRow("reading and limit") << metric("a", 1500, 100000) << "1.5k / 100k"
                                           << "2%" << true;
        QTest::newRow("limit without reading") << metric("a", std::nullopt, 100000) << "— / 100k"
                                               << "" << false;
        QTest::newRow("no limit") << metric("a", 3, std::nullopt) << "3"
                                  << "" << false;
    }

    void metricRow()
    {
        QFETCH(MetricValue, value);
        GaugeHost host("MetricRow",
            { { "value", QVariant::fromValue(MetricView(value)) }, { "plan", "free" } });
        QVERIFY(host.item());
        QCOMPARE(host.text(QStringLiteral("rowLabel")), QStringLiteral("Label a"));
        QTEST(host.text(QStringLiteral("rowUsage")), "usage");
        QTEST(host.text(QStringLiteral("rowPercent")), "percent");
        QTEST(itemNamed(host.item(), QStringLiteral("rowBar"))->isVisible(), "bar");
        // Without its snapshot a row has neither pace nor sparkline.
        QVERIFY(!itemNamed(host.item(), QStringLiteral("rowPace"))->isVisible());
        QVERIFY(!itemNamed(host.item(), QStringLiteral("rowSparkline"))->isVisible());
    }

    void metricRowPaceAndSparkline_data()
    {
        QTest::addColumn<MetricValue>("value");
        QTest::addColumn<QString>("pace"); // empty: hidden
        QTest::addColumn<bool>("sparkline");
        QTest::newRow("verdict changes, daily figures")
            << pacedRow(135, true) << "On pace for 135% by Jan 1" << true;
        QTest::newRow("verdict stays") << pacedRow(55, true) << "" << true;
        QTest::newRow("no projection, no daily figure") << pacedRow({}, false) << "" << false;
    }

    void metricRowPaceAndSparkline()
    {
        QFETCH(MetricValue, value);
        QFETCH(QString, pace);
        QFETCH(bool, sparkline);
        GaugeHost host("MetricRow",
            { { "value", QVariant::fromValue(MetricView(value)) }, { "plan", "paid" },
                { "snapshot", QVariant::fromValue(pacedSnapshot(value)) } });
        QVERIFY(host.item());
        auto *paceText = itemNamed(host.item(), QStringLiteral("rowPace"));
        QCOMPARE(paceText->isVisible(), !pace.isEmpty());
        QCOMPARE(paceText->property("text").toString(), pace);
        auto *chart = itemNamed(host.item(), QStringLiteral("rowSparkline"));
        QCOMPARE(chart->isVisible(), sparkline);
        QCOMPARE(chart->property("series").toList().size(), sparkline ? 30 : 0);
        if (sparkline) {
            // Beside the bar, inside the row.
            auto *bar = itemNamed(host.item(), QStringLiteral("rowBar"));
            QVERIFY(chart->mapToItem(host.item(), QPointF()).x()
                >= bar->mapToItem(host.item(), QPointF(bar->width(), 0)).x());
            QVERIFY(chart->mapToItem(host.item(), QPointF(chart->width(), 0)).x()
                <= host.item()->width());
        }
    }

    // Oldest on the left, larger figures higher up: a rising series draws in
    // the top right corner and leaves the top left one empty.
    void sparklineRisesToTheRight()
    {
        QVariantList rising;
        for (int day = 0; day < 30; ++day)
            rising.append(day / 29.0);
        const QColor color(0xe5, 0x48, 0x4d);
        GaugeHost host("Sparkline", { { "series", rising }, { "color", color } }, { 60, 20 });
        QVERIFY(host.item());
        QVERIFY(host.item()->isVisible());
        auto *window = host.item()->window();
        QImage image;
        QTRY_VERIFY((image = window->grabWindow(), pixelsOf(image, { 45, 0, 15, 6 }, color) > 0));
        QCOMPARE(pixelsOf(image, { 0, 0, 15, 10 }, color), 0);
        QVERIFY(pixelsOf(image, { 0, 14, 15, 6 }, color) > 0);
    }

    void sparklineWithoutSeriesIsHidden()
    {
        GaugeHost host("Sparkline", { { "series", QVariantList() } }, { 60, 20 });
        QVERIFY(host.item());
        QVERIFY(!host.item()->isVisible());
    }

    void compactMetricsLaysOutTwoPerRow()
    {
        QVariantList values;
        for (const char *id : { "a", "workerErrors", "c" })
            values.append(QVariant::fromValue(MetricView(metric(id, 2, std::nullopt))));
        GaugeHost host("CompactMetrics", { { "values", values }, { "plan", "free" } });
        QVERIFY(host.item());
        const auto cells = itemsNamed(host.item(), QStringLiteral("compactCell"));
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells[0]->y(), cells[1]->y());
        QVERIFY(cells[2]->y() > cells[0]->y());
        QCOMPARE(cells[2]->x(), cells[0]->x());
        const auto values0 = itemsNamed(host.item(), QStringLiteral("compactValue"));
        QCOMPARE(values0[0]->property("color").value<QColor>(),
            values0[2]->property("color").value<QColor>());
        QVERIFY(values0[1]->property("color").value<QColor>()
            != values0[0]->property("color").value<QColor>());
    }

    void planStatus_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QString>("text");
        const auto at = Test::utc("2025-03-14T09:00:00");
        const auto paid = [&](double estimate) { return snapshotOf(at, Plan::Paid, {}, estimate); };
        QTest::newRow("paid, estimate under half a cent") << paid(0.004) << "Within plan";
        QTest::newRow("paid, estimate of half a cent") << paid(0.005) << "$0.01 over";
        QTest::newRow("free at the limit")
            << snapshotOf(at, Plan::Free, { metric("a", 10, 10) }, std::nullopt) << "Limit reached";
    }

    void planStatus()
    {
        QFETCH(UsageSnapshot, snapshot);
        GaugeHost host(
            "PlanStatus", { { "snapshot", QVariant::fromValue(SnapshotView(snapshot)) } });
        QVERIFY(host.item());
        QTEST(host.text(QStringLiteral("planStatusText")), "text");
    }

    void titleBarEdgesFollowTheSizeLimits_data()
    {
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<int>("edges");
        // A window's maximum size until one is set.
        const int unlimited = QWindow().maximumWidth();
        const int all = int((Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge).toInt());
        QTest::newRow("fixed size") << QSize(300, 200) << QSize(300, 200) << 0;
        QTest::newRow("fixed width") << QSize(300, 200) << QSize(300, unlimited)
                                     << int((Qt::TopEdge | Qt::BottomEdge).toInt());
        QTest::newRow("fixed height")
            << QSize(300, 200) << QSize(600, 200) << int((Qt::LeftEdge | Qt::RightEdge).toInt());
        QTest::newRow("unlimited") << QSize(0, 0) << QSize(unlimited, unlimited) << all;
    }

    // The grips a window's own title bar puts along its edges: only where the
    // window may grow or shrink, a corner where it may both ways.
    void titleBarEdgesFollowTheSizeLimits()
    {
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(int, edges);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tallyglass.Gauges
            Window {
                width: 300
                height: 200
                TitleBar {
                    width: parent.width
                    height: implicitHeight
                    visible: true
                }
            })",
            QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->setMinimumSize(minimum);
        window->setMaximumSize(maximum);
        const QList<int> grips { Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge,
            Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge, Qt::BottomEdge | Qt::LeftEdge,
            Qt::BottomEdge | Qt::RightEdge };
        for (const int grip : grips) {
            auto *item = itemNamed(window->contentItem(), QStringLiteral("windowEdge%1").arg(grip));
            QVERIFY(item);
            QCOMPARE(item->isVisible(), (grip & edges) == grip);
        }
    }
};

QTEST_MAIN(GaugesTest)
#include "tst_gauges.moc"
