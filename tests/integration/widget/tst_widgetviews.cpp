#include "EntryView.h"
#include "MetricView.h"
#include "SampleSnapshot.h"
#include "TestClock.h"
#include "TestTypes.h"
#include "UsageEntry.h"

#include <QAnimationDriver>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <chrono>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WidgetPlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

const QDateTime fetchedAt = utc("2025-03-14T09:26:53");

MetricValue metric(const char *id, double reading, std::optional<double> limit)
{
    MetricValue value;
    value.id = value.label = QLatin1String(id);
    value.today = value.month = reading;
    value.limit = limit;
    value.unit = QStringLiteral("count");
    return value;
}

UsageSnapshot snapshotOf(Plan plan, QList<MetricValue> values)
{
    UsageSnapshot snapshot;
    snapshot.fetchedAt = fetchedAt;
    snapshot.plan = plan;
    snapshot.values = std::move(values);
    if (plan == Plan::Paid)
        snapshot.estimatedOverageUSD = 0.0;
    return snapshot;
}

UsageEntry entryOf(std::optional<UsageSnapshot> snapshot, std::optional<QString> problem = {},
    int refreshCount = 0)
{
    return UsageEntry { fetchedAt, std::move(snapshot), std::move(problem),
        QStringLiteral("0123456789abcdef0123456789abcdef"), refreshCount };
}

// Six ranked metrics, the sixth under 1%, and one without a limit.
UsageSnapshot sixRanked(double sixth)
{
    return snapshotOf(Plan::Free,
        { metric("a", 90, 100), metric("b", 80, 100), metric("c", 70, 100), metric("d", 60, 100),
            metric("e", 50, 100), metric("f", sixth, 100), metric("g", 5, {}) });
}

// Through the item tree: items a Repeater makes have no QObject parent.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    for (auto *child : root->childItems()) {
        if (child->objectName() == QLatin1String(name))
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> found;
    for (auto *child : root->childItems())
        found += QList<QQuickItem *> { child } + allItems(child);
    return found;
}

QStringList texts(QQuickItem *root, const char *name)
{
    QStringList found;
    for (auto *item : itemsNamed(root, name)) {
        if (item->isVisible())
            found.append(item->property("text").toString());
    }
    return found;
}

QString textOf(QQuickItem *root, const char *name)
{
    const auto found = texts(root, name);
    return found.size() == 1
        ? found.first()
        : QStringLiteral("<%1 × %2>").arg(found.size()).arg(QLatin1String(name));
}

bool shown(QQuickItem *root, const char *name)
{
    const auto items = itemsNamed(root, name);
    return !items.isEmpty() && items.first()->isVisible();
}

// The names of the visible items drawn past the view's edges.
QStringList outside(QQuickItem *view)
{
    QStringList names;
    for (auto *item : allItems(view)) {
        if (!item->isVisible() || item->objectName().isEmpty())
            continue;
        const auto box = item->mapRectToItem(view, item->boundingRect());
        if (!view->boundingRect().adjusted(-1, -1, 1, 1).contains(box))
            names << item->objectName();
    }
    return names;
}

// Seven metrics on the plan, the fullest ("a", at 50%) projected to
// fullestProjected of its limit, with daily figures of its last few days; the
// others from 40% down.
UsageSnapshot pacedSnapshot(
    Plan plan, std::optional<double> fullestProjected, std::optional<double> projectedOverage)
{
    auto snapshot = sixRanked(40);
    snapshot.plan = plan;
    for (int row = 1; row <= 5; ++row)
        snapshot.values[row].today = snapshot.values[row].month = 45 - 5 * row;
    auto &fullest = snapshot.values[0];
    fullest.today = fullest.month = 95;
    fullest.limit = 190;
    fullest.monthlyLimit = plan == Plan::Free;
    fullest.projected = fullestProjected ? std::optional(*fullestProjected * 1.9) : std::nullopt;
    fullest.daily
        = { { QDate(2025, 3, 10), 20 }, { QDate(2025, 3, 12), 60 }, { QDate(2025, 3, 13), 15 } };
    if (plan == Plan::Paid)
        snapshot.estimatedOverageUSD = 0;
    snapshot.projectedOverageUSD = projectedOverage;
    return snapshot;
}

// Animation time that moves only when the test steps it.
class SteppedAnimations : public QAnimationDriver
{
public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }

    void step(std::chrono::milliseconds by)
    {
        m_elapsed += by.count();
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

} // namespace

class WidgetViewsTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_view = nullptr;

    QSize sizeOf(const QString &family)
    {
        return family == QLatin1String("small") ? QSize(170, 170)
            : family == QLatin1String("medium") ? QSize(364, 170)
                                                : QSize(364, 382);
    }

    QQuickItem *show(const UsageEntry &entry, const QString &family)
    {
        if (m_view && m_window) {
            m_view->setProperty("entry", QVariant::fromValue(EntryView(entry)));
            m_view->setProperty("size", family);
        } else {
            QQmlComponent component(&m_engine,
                QUrl(QStringLiteral("qrc:/qt/qml/Tallyglass/Widget/UsageWidgetView.qml")));
            if (!component.isReady()) {
                qWarning("%s", qPrintable(component.errorString()));
                return nullptr;
            }
            auto *object = component.createWithInitialProperties(
                { { QStringLiteral("entry"), QVariant::fromValue(EntryView(entry)) },
                    { QStringLiteral("size"), family } });
            if (!object) {
                qWarning() << component.errors();
                return nullptr;
            }
            m_view = qobject_cast<QQuickItem *>(object);
            m_window = std::make_unique<QQuickWindow>();
            m_view->setParentItem(m_window->contentItem());
            m_view->setParent(m_window.get());
            m_window->show();
            if (!QTest::qWaitForWindowExposed(m_window.get()))
                return nullptr;
        }
        const auto size = sizeOf(family);
        m_window->resize(size);
        m_view->setSize(size);
        if (!QQuickTest::qWaitForPolish(m_window.get()))
            return nullptr;
        return m_view;
    }

private Q_SLOTS:
    void initTestCase() { m_engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    void cleanup()
    {
        m_window.reset();
        m_view = nullptr;
    }

    void setupView_data()
    {
        QTest::addColumn<std::optional<QString>>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("not connected") << std::optional<QString>()
                                       << "Click the cloud in the system tray → Connect… to "
                                          "add your account.";
        QTest::newRow("first fetch failed")
            << std::optional<QString>("The token was refused.") << "The token was refused.";
        const QString markup = "<b>Refused</b><img src=\"http://127.0.0.1:9/x.png\">";
        QTest::newRow("markup in the problem") << std::optional<QString>(markup) << markup;
    }

    void setupView()
    {
        QFETCH(std::optional<QString>, problem);
        QFETCH(QString, message);
        for (const auto family : { "small", "medium", "large" }) {
            auto *view = show(entryOf({}, problem), QLatin1String(family));
            QVERIFY(view);
            QCOMPARE(textOf(view, "setupMessage"), message);
            // Shown as it is: the problem is Cloudflare's text.
            QCOMPARE(itemsNamed(view, "setupMessage").first()->property("textFormat").toInt(),
                int(Qt::PlainText));
            QVERIFY(!shown(view, "refreshButton"));
            QVERIFY(!shown(view, "headerTitle"));
        }
    }

    void layouts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<int>("rows");
        const auto month = QLocale().standaloneMonthName(
            fetchedAt.toLocalTime().date().month(), QLocale::ShortFormat);
        // Hours and minutes: 09:26:53 UTC is 23:26 in Kiritimati.
        // Hours and minutes of 09:26:53 UTC in the tests' zone (Kiritimati, UTC+14).
        const QString time = "23:26";
        QTest::newRow("small, free") << "small"
                                     << "free"
                                     << "Today" << time << 0;
        QTest::newRow("small, paid") << "small"
                                     << "paid" << month << time << 0;
        QTest::newRow("medium, free") << "medium"
                                      << "free"
                                      << "Tallyglass"
                                      << "Today" << 3;
        QTest::newRow("medium, paid") << "medium"
                                      << "paid"
                                      << "Tallyglass"
                                      << "This month" << 3;
        QTest::newRow("large, free") << "large"
                                     << "free"
                                     << "Tallyglass"
                                     << "Today" << 4;
        QTest::newRow("large, paid") << "large"
                                     << "paid"
                                     << "Tallyglass"
                                     << "This month" << 4;
        QTest::newRow("unknown size drawn large") << "extraLarge"
                                                  << "paid"
                                                  << "Tallyglass"
                                                  << "This month" << 4;
    }

    void layouts()
    {
        QFETCH(QString, family);
        QFETCH(QString, plan);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(int, rows);
        auto snapshot = sixRanked(40);
        snapshot.plan = plan == QLatin1String("paid") ? Plan::Paid : Plan::Free;
        auto *view = show(entryOf(snapshot), family);
        QVERIFY(view);
        QCOMPARE(textOf(view, "headerTitle"), title);
        QCOMPARE(textOf(view, "headerSubtitle"), subtitle);
        QVERIFY(shown(view, "refreshButton"));
        QVERIFY(!shown(view, "headerWarning"));
        QCOMPARE(texts(view, "rowLabel").size(), rows);
        if (family == QLatin1String("small")) {
            QCOMPARE(textOf(view, "smallLabel"), QStringLiteral("a"));
            QCOMPARE(textOf(view, "smallUsage"), QStringLiteral("90 of 100"));
        } else if (family == QLatin1String("medium")) {
            QCOMPARE(textOf(view, "mediumLabel"), QStringLiteral("a"));
        } else {
            QCOMPARE(textOf(view, "heroLabel"), QStringLiteral("a"));
            QCOMPARE(textOf(view, "heroUsage"), QStringLiteral("90 of 100"));
        }
        // The fullest's usage is drawn whole, never cut by a rounded width.
        for (const char *name : { "smallUsage", "heroUsage" }) {
            for (auto *usage : itemsNamed(view, name))
                QVERIFY2(!usage->property("truncated").toBool(), name);
        }
    }

    void sampleDataFillsEachSize_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("small") << "small";
        QTest::newRow("medium") << "medium";
        QTest::newRow("large") << "large";
    }

    void sampleDataFillsEachSize()
    {
        QFETCH(QString, family);
        auto *view = show(entryOf(sampleSnapshot()), family);
        QVERIFY(view);
        QCOMPARE(view->size(), QSizeF(sizeOf(family)));
        const char *label = family == QLatin1String("small") ? "smallLabel"
            : family == QLatin1String("medium")              ? "mediumLabel"
                                                             : "heroLabel";
        QCOMPARE(textOf(view, label), QStringLiteral("Workers AI neurons"));
        // Everything drawn lies inside the widget.
        for (auto *item : allItems(view)) {
            if (!item->isVisible() || item->objectName().isEmpty())
                continue;
            const auto box = item->mapRectToItem(view, item->boundingRect());
            QVERIFY2(view->boundingRect().adjusted(-1, -1, 1, 1).contains(box),
                qPrintable(item->objectName()));
        }
    }

    void noMetricWithALimit_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("small") << "small";
        QTest::newRow("medium") << "medium";
    }

    void noMetricWithALimit()
    {
        QFETCH(QString, family);
        auto *view = show(entryOf(snapshotOf(Plan::Free, { metric("g", 5, {}) })), family);
        QVERIFY(view);
        QCOMPARE(shown(view, "noLimits"), family == QLatin1String("small"));
        if (family == QLatin1String("small"))
            QCOMPARE(textOf(view, "noLimits"), QStringLiteral("No limits measured"));
        QVERIFY(!shown(view, "smallRing"));
        QVERIFY(!shown(view, "mediumLabel"));
        QCOMPARE(textOf(view, "headerTitle"),
            family == QLatin1String("small") ? QStringLiteral("Today")
                                             : QStringLiteral("Tallyglass"));
        QCOMPARE(texts(view, "rowLabel").size(), 0);
        QCOMPARE(texts(view, "footerTime").size(), family == QLatin1String("medium") ? 1 : 0);
    }

    void problemWithData()
    {
        for (const auto family : { "medium", "large" }) {
            auto *view = show(
                entryOf(sampleSnapshot(), QStringLiteral("Offline.")), QLatin1String(family));
            QVERIFY(view);
            QVERIFY(shown(view, "headerWarning"));
            auto *symbol = view->findChild<QQuickItem *>(QStringLiteral("footerSymbol"));
            QCOMPARE(symbol->property("symbol").toString(),
                QStringLiteral("exclamationmark.triangle.fill"));
        }
        auto *view = show(entryOf(sampleSnapshot()), QStringLiteral("large"));
        QCOMPARE(view->findChild<QQuickItem *>(QStringLiteral("footerSymbol"))
                     ->property("symbol")
                     .toString(),
            QStringLiteral("clock"));
    }

    // The fullest metric and a row are short of a failed part: each figure
    // shown for them carries the mark, the whole ones none.
    void halfFailedFiguresAreMarked_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("marks");
        QTest::newRow("small") << "small" << 1;
        QTest::newRow("medium") << "medium" << 2;
        QTest::newRow("large") << "large" << 2;
    }

    void halfFailedFiguresAreMarked()
    {
        QFETCH(QString, family);
        QFETCH(int, marks);
        auto snapshot = sixRanked(40);
        const auto failure = QStringLiteral("Cloudflare answered HTTP 500.");
        snapshot.values[0].error = failure;
        snapshot.values[2].error = failure;
        auto *view = show(entryOf(snapshot), family);
        QVERIFY(view);
        QStringList notes;
        for (auto *mark : itemsNamed(view, "partialMark")) {
            if (mark->isVisible())
                notes << mark->property("note").toString();
        }
        QCOMPARE(notes.size(), marks);
        for (const auto &note : notes)
            QCOMPARE(note, QStringLiteral("Part of this figure could not be read: ") + failure);
    }

    void sixthRankedMetric_data()
    {
        QTest::addColumn<double>("sixth");
        QTest::addColumn<QStringList>("minor");
        QTest::newRow("under 1%") << 0.5 << QStringList { "f", "g" };
        QTest::newRow("1% or more") << 40.0 << QStringList { "g" };
    }

    void sixthRankedMetric()
    {
        QFETCH(double, sixth);
        QFETCH(QStringList, minor);
        auto *view = show(entryOf(sixRanked(sixth)), QStringLiteral("large"));
        QVERIFY(view);
        QCOMPARE(textOf(view, "heroLabel"), QStringLiteral("a"));
        QCOMPARE(texts(view, "rowLabel"), (QStringList { "b", "c", "d", "e" }));
        QStringList cells;
        for (auto *cell : itemsNamed(view, "compactCell")) {
            if (cell->isVisible())
                cells.append(cell->property("modelData").value<MetricView>().id());
        }
        QCOMPARE(cells, minor);
    }

    // Medium and large say where usage is heading: on paid the bill's pace
    // (overage and subscription), else, or without a projected bill, the
    // fullest metric's where its projection changes its verdict. The small
    // one has no room for it.
    void paceLine_data()
    {
        QTest::addColumn<UsageSnapshot>("snapshot");
        QTest::addColumn<QString>("pace"); // empty: hidden
        QTest::newRow("paid, the bill")
            << pacedSnapshot(Plan::Paid, 70, 8.6) << "On pace for about $14 by Apr 1";
        QTest::newRow("paid, no projected bill")
            << pacedSnapshot(Plan::Paid, 90, std::nullopt) << "On pace for 90% by Apr 1";
        QTest::newRow("free, monthly allowance")
            << pacedSnapshot(Plan::Free, 135, std::nullopt) << "On pace for 135% by Apr 1";
        QTest::newRow("verdict stays") << pacedSnapshot(Plan::Free, 55, std::nullopt) << "";
        QTest::newRow("no projection")
            << pacedSnapshot(Plan::Free, std::nullopt, std::nullopt) << "";
    }

    void paceLine()
    {
        QFETCH(UsageSnapshot, snapshot);
        QFETCH(QString, pace);
        for (const auto family : { "small", "medium", "large" }) {
            auto *view = show(entryOf(snapshot), QLatin1String(family));
            QVERIFY(view);
            const bool roomy = family != QLatin1String("small");
            QCOMPARE(shown(view, "widgetPace"), roomy && !pace.isEmpty());
            if (roomy && !pace.isEmpty()) {
                QCOMPARE(textOf(view, "widgetPace"), pace);
                QVERIFY(!itemsNamed(view, "widgetPace").first()->property("truncated").toBool());
            }
            QCOMPARE(outside(view), QStringList());
        }
    }

    // The large widget shows Cloudflare's billed figure above its footer,
    // and a row whose billed figure is more than 10 % off the estimate
    // says so; without one, neither shows.
    void largeShowsTheBilledFigure()
    {
        auto snapshot = sixRanked(40);
        snapshot.plan = Plan::Paid;
        snapshot.estimatedOverageUSD = 0.0;
        snapshot.values[1].month = 80;
        snapshot.values[1].billed = 100;
        snapshot.values[2].month = 70;
        snapshot.values[2].billed = 72;
        auto plain = snapshot;
        snapshot.billedUSD = 3.25;
        snapshot.billedFrom = utc("2025-03-01T00:00:00");
        snapshot.billedUntil = utc("2025-04-01T00:00:00");
        auto *view = show(entryOf(snapshot), QStringLiteral("large"));
        QVERIFY(view);
        QCOMPARE(texts(view, "widgetBilled"),
            QStringList { QStringLiteral("Cloudflare billed $3.25 for Mar 1 \u2013 Mar 31") });
        QCOMPARE(texts(view, "rowBilled"),
            QStringList { QStringLiteral("Cloudflare billed 100, 25% above this estimate.") });
        QCOMPARE(outside(view), QStringList());
        for (auto &value : plain.values)
            value.billed = std::nullopt;
        view = show(entryOf(plain), QStringLiteral("large"));
        QVERIFY(view);
        QCOMPARE(texts(view, "widgetBilled"), QStringList());
        QCOMPARE(texts(view, "rowBilled"), QStringList());
    }

    // The large widget draws the fullest metric's last 30 days beside it.
    void largeShowsTheFullestSparkline()
    {
        auto snapshot = pacedSnapshot(Plan::Paid, 90, 13.6);
        auto *view = show(entryOf(snapshot), QStringLiteral("large"));
        QVERIFY(view);
        QVERIFY(shown(view, "heroSparkline"));
        auto *chart = itemsNamed(view, "heroSparkline").first();
        const auto series = chart->property("series").toList();
        QCOMPARE(series.size(), 30);
        // The 12th of March, the largest, three days before the 14th.
        QCOMPARE(series.at(27).toDouble(), 1.0);
        QCOMPARE(series.at(28).toDouble(), 0.25);
        QCOMPARE(series.at(29).toDouble(), 0.0);
        QVERIFY(chart->width() > 0 && chart->height() > 0);
        QCOMPARE(outside(view), QStringList());

        for (const auto family : { "small", "medium" }) {
            view = show(entryOf(snapshot), QLatin1String(family));
            QVERIFY(!shown(view, "heroSparkline"));
        }
        snapshot.values[0].daily.clear();
        view = show(entryOf(snapshot), QStringLiteral("large"));
        QVERIFY(!shown(view, "heroSparkline"));
    }

    void refreshGlyphTurnsOncePerCount()
    {
        auto *view = show(entryOf(sampleSnapshot(), {}, 3), QStringLiteral("small"));
        QVERIFY(view);
        QTRY_VERIFY(view->findChild<QQuickItem *>(QStringLiteral("refreshGlyph")));
        auto *glyph = view->findChild<QQuickItem *>(QStringLiteral("refreshGlyph"));
        QCOMPARE(glyph->rotation(), 3 * 360.0);
        // Each step lets queued work run, then moves animation time on; the
        // steps span longer than the turn takes. An animation of its own runs
        // meanwhile, so a turn starts from the time it was asked for.
        SteppedAnimations animations;
        QVariantAnimation ticking;
        ticking.setDuration(3600 * 1000);
        ticking.setStartValue(0);
        ticking.setEndValue(1);
        ticking.start();
        QSignalSpy turned(glyph, &QQuickItem::rotationChanged);
        auto stepAnimations = [&] {
            QList<double> seen;
            for (int i = 0; i < 30; ++i) {
                QCoreApplication::processEvents();
                animations.step(std::chrono::milliseconds(50));
                seen.append(glyph->rotation());
            }
            return seen;
        };

        show(entryOf(sampleSnapshot(), {}, 3), QStringLiteral("small"));
        stepAnimations();
        QCOMPARE(turned.size(), 0);
        QCOMPARE(glyph->rotation(), 3 * 360.0);

        show(entryOf(sampleSnapshot(), {}, 4), QStringLiteral("small"));
        const auto seen = stepAnimations();
        QVERIFY2(std::any_of(seen.cbegin(), seen.cend(),
                     [](double rotation) { return rotation > 3 * 360.0 && rotation < 4 * 360.0; }),
            "the glyph jumped instead of turning");
        QCOMPARE(seen.last(), 4 * 360.0);
    }
};

QTEST_MAIN(WidgetViewsTest)
#include "tst_widgetviews.moc"
