/*
 * Runs the panel against a fake Cloudflare server and checks what it shows, from texts and sizes
 * to scrolling and the life of its windows. The usual path is to set answers on the fake, build a
 * UsageStore that starts fetching them, open a PanelController on that store and look items up by
 * objectName. Answers must be in place before the store exists, and a test waits for idle first
 * unless it is about a refresh in flight. At the end the panel goes before the store. The fake is
 * replaced for each test run, while the network object and scratch directory are shared.
 */
#include "FakeCloudflare.h"
#include "MarkupTexts.h"
#include "Network.h"
#include "PanelController.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "TestClock.h"
#include "UsageScenes.h"
#include "UsageStore.h"

#include <QCoroTask>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

using Scene = UsageScene;

// When the paid cycle scene is fetched: its cycle's 18th day.
const QDateTime cycleSceneNow = utc("2026-12-18T09:00:00");

// Follows QObject parentage and returns one match, or null. For names that repeat from row to row,
// use itemsNamed() or visibleItemsNamed().
QQuickItem *find(QQuickWindow *window, const char *name)
{
    return window->findChild<QQuickItem *>(QLatin1String(name));
}

// A missing item yields a text that names it, so the comparison fails with a readable message
// instead of reading through a null pointer.
QString textOf(QQuickWindow *window, const char *name)
{
    auto *item = find(window, name);
    return item ? item->property("text").toString()
                : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Through the visual tree, where a Repeater's items live.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const char *name)
{
    // Depth first in child order, so rows come back in the order the tree holds them. The starting
    // item itself isn't tested.
    QList<QQuickItem *> found;
    for (auto *child : item->childItems()) {
        if (child->objectName() == QLatin1String(name))
            found << child;
        found += itemsNamed(child, name);
    }
    return found;
}

// isVisible() also takes the ancestors into account, so an item inside a hidden parent isn't
// shown. A missing item counts as not shown as well, which lets the checks for hidden items cover
// parts that were never created.
bool shown(QQuickWindow *window, const char *name)
{
    auto *item = find(window, name);
    return item && item->isVisible();
}

QList<QQuickItem *> visibleItemsNamed(QQuickWindow *window, const char *name)
{
    QList<QQuickItem *> found;
    for (auto *item : itemsNamed(window->contentItem(), name)) {
        if (item->isVisible())
            found << item;
    }
    return found;
}

// The text of the item named so within the same metric row as item.
QString besideIn(QQuickItem *row, const char *name)
{
    // Demands exactly one match. None or several give an empty string, which then fails the
    // caller's comparison rather than passing with some other row's label.
    const auto found = itemsNamed(row, name);
    return found.size() == 1 ? found.first()->property("text").toString() : QString();
}

} // namespace

class PanelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;
    QTemporaryDir m_scratch;

    int fetches() { return snapshotFetches(*m_fake); }

    // The scene is dated by cycleSceneNow whatever it is. A store sees that same day only when it
    // is built with optionsFor(Scene::PaidCycle); data and clock have to agree for the projections
    // to come out.
    void prepare(Scene scene) { QVERIFY(prepareScene(*m_fake, scene, cycleSceneNow.date())); }

    // The paid cycle scene is fetched on its own day; the others now.
    UsageStore::Options storeOptions()
    {
        // Leaves the clock at its default, so this doesn't suit the paid cycle scene; tests that
        // use that scene take optionsFor().
        UsageStore::Options options;
        options.refresher.network = &m_network;
        return options;
    }

    UsageStore::Options optionsFor(Scene scene)
    {
        UsageStore::Options options;
        options.refresher.network = &m_network;
        // Holds the store at 18 December, 09:00 UTC. The expected texts ending in "by Jan 1" and
        // their percentages depend on it, and with the real clock they would change from day to
        // day.
        if (scene == Scene::PaidCycle)
            options.refresher.clock = [] { return cycleSceneNow; };
        return options;
    }

    static void waitIdle(UsageStore &store)
    {
        // No task left means no refresh and no repeat still to come.
        QTRY_VERIFY_WITH_TIMEOUT(!store.hasRunningTasks(), 15000);
        QVERIFY(!store.refreshing());
    }

    // As an ordinary window: the offscreen platform moves the focus between
    // the test's windows as it likes, which would close a popup. As a popup
    // next to the anchor when there is one.
    static QQuickWindow *open(PanelController &panel, QRect anchor = {})
    {
        // A default QRect has no size and is therefore invalid, so leaving the anchor out selects
        // the ordinary window.
        panel.show(
            anchor.isValid() ? PanelController::Style::Popup : PanelController::Style::Window,
            anchor);
        auto *window = panel.window();
        // Each step needs the one before it: the window must exist, be exposed, and then be
        // polished so that its items have their final places. The first step that fails is logged
        // and null is returned, for the caller's QVERIFY to stop on.
        if (!window)
            qWarning("No panel window");
        else if (!QTest::qWaitForWindowExposed(window))
            qWarning("The panel was not exposed");
        else if (!QQuickTest::qWaitForPolish(window))
            qWarning("The panel was not polished");
        else
            return window;
        return nullptr;
    }

    // Hides the panel and lets it go before the store does.
    static void close(PanelController &panel)
    {
        panel.hide();
        // Deferred deletions normally wait for the event loop, so they are delivered here by hand.
        // The second pass covers deletions posted while the first one ran.
        for (int i = 0; i < 2; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void cleanup() { m_fake.reset(); }

    void states_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // The panel's body has four faces and shows one at a time. A row names the face it
        // expects, and without() turns the others into items that must be hidden: without({
        // "headlineCard" }) leaves connectPrompt, firstProblem and firstRefresh.
        const QStringList content { "connectPrompt", "headlineCard", "firstProblem",
            "firstRefresh" };
        const auto without = [&](const QStringList &shown) {
            QStringList rest;
            for (const auto &name : content) {
                if (!shown.contains(name))
                    rest << name;
            }
            return rest;
        };
        // The + binds tighter than <<, so both lists are joined first and go into the single
        // "hidden" column.
        QTest::newRow("not connected") << Scene::NotConnected << QStringList { "connectPrompt" }
                                       << without({ "connectPrompt" })
                + QStringList { "accountMenu", "refreshButton", "subtitle", "updatedText" };
        QTest::newRow("first refresh")
            << Scene::FirstRefresh << QStringList { "firstRefresh", "accountMenu", "refreshButton" }
            << without({ "firstRefresh" }) + QStringList { "subtitle", "updatedText" };
        QTest::newRow("first refresh failed")
            << Scene::FirstRefreshFailed << QStringList { "firstProblem" }
            << without({ "firstProblem" }) + QStringList { "subtitle", "updatedText" };
        QTest::newRow("free plan")
            << Scene::Free
            << QStringList { "headlineCard", "rows", "smallMetrics", "subtitle", "updatedText" }
            << without({ "headlineCard" }) + QStringList { "problemLine" };
        QTest::newRow("paid plan")
            << Scene::Paid << QStringList { "headlineCard", "rows", "subtitle", "updatedText" }
            << without({ "headlineCard" }) + QStringList { "problemLine" };
        QTest::newRow("every metric under 1%")
            << Scene::Quiet << QStringList { "headlineCard", "smallMetrics" }
            << without({ "headlineCard" }) + QStringList { "rows", "problemLine" };
    }

    void states()
    {
        QFETCH(Scene, scene);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        prepare(scene);
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        // This scene is about the moment before any data arrives, so the test goes on as soon as
        // the refresh runs. Waiting for idle would wait that moment away.
        if (scene == Scene::FirstRefresh)
            QTRY_VERIFY(store.refreshing());
        else
            waitIdle(store);
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        // The width at the default font. A wider panel here means that some content has started to
        // push it out.
        QCOMPARE(window->width(), 340);
        for (const auto &name : visible)
            QVERIFY2(shown(window, qPrintable(name)), qPrintable(name));
        for (const auto &name : hidden)
            QVERIFY2(!shown(window, qPrintable(name)), qPrintable(name));
        for (const char *name : { "dashboardButton", "settingsButton", "quitButton" }) {
            QCOMPARE(find(window, name)->size(), QSizeF(20, 20));
        }
        // The card stands for a finished snapshot. The fetch ended moments ago, so its age must
        // still read as "now".
        if (shown(window, "headlineCard")) {
            QCOMPARE(find(window, "headlineRing")->size(), QSizeF(64, 64));
            QCOMPARE(textOf(window, "updatedText"), QStringLiteral("Updated now"));
        }
        if (shown(window, "refreshButton"))
            QCOMPARE(find(window, "refreshButton")->size(), QSizeF(20, 20));
        // Fetched without daily figures: no sparkline, no pace; the free plan
        // has no bill.
        for (const char *name : { "rowSparkline", "rowPace", "headlinePace" })
            QVERIFY2(visibleItemsNamed(window, name).isEmpty(), name);
        // For the paid plan neither outcome is asserted here; paceAndSparklines() covers the
        // projected bill on a fixed date.
        if (scene != Scene::Paid)
            QVERIFY(!shown(window, "billPace"));
        // The fake's token may not read billing: no billed figure anywhere.
        QVERIFY(!shown(window, "billedText"));
        QVERIFY(visibleItemsNamed(window, "rowBilled").isEmpty());
        QVERIFY(!shown(window, "headlineBilled"));
        // The panel must show the store's own message word for word, with nothing put in front of
        // it, unlike the line that appears when metrics are already there.
        if (scene == Scene::FirstRefreshFailed)
            QCOMPARE(textOf(window, "firstProblemText"), *store.problem());
        // 912 of 1,000 is about 91% used, which puts KV writes in the headline. The limit is
        // shortened to "1.0k", while a figure below a thousand is written out.
        if (scene == Scene::Free) {
            QVERIFY(textOf(window, "subtitle").startsWith(QStringLiteral("Today · resets in ")));
            QCOMPARE(textOf(window, "headlineLabel"), QStringLiteral("KV writes"));
            QCOMPARE(textOf(window, "headlineUsage"), QStringLiteral("912 of 1.0k"));
            QCOMPARE(textOf(window, "accountMenuTitle"), QStringLiteral("Acme Production"));
        }
        if (scene == Scene::Paid) {
            QVERIFY(textOf(window, "subtitle").startsWith(QStringLiteral("This month · about $")));
            // One line at the default font, drawn whole.
            auto *subtitle = find(window, "subtitle");
            // Both checks are needed: a text cut off with an ellipsis also has a line count of 1.
            QCOMPARE(subtitle->property("lineCount").toInt(), 1);
            QVERIFY(!subtitle->property("truncated").toBool());
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        // Figures keep their width as digits change.
        if (shown(window, "headlineCard")) {
            // QFont::featureValue() exists from Qt 6.7 on, hence the version check around this. A
            // value of 1 for "tnum" selects digits of equal width.
            for (const char *name : { "headlineUsage", "ringText" })
                QCOMPARE(
                    find(window, name)->property("font").value<QFont>().featureValue("tnum"), 1u);
        }
#endif
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    // A row whose Pages Functions part failed shows the Workers part with a
    // mark that names the failure; whole rows have none.
    void halfFailedRowIsMarked()
    {
        // Failure and scene are both set before the store is built, because the store begins
        // fetching without being asked.
        QVERIFY(failPagesFunctions(*m_fake));
        QVERIFY(prepareScene(*m_fake, UsageScene::Free));
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        waitIdle(store);
        // A failure in one part of a metric isn't a problem of the whole refresh: the store
        // reports none and the row carries the mark instead.
        QVERIFY(!store.problem());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        QStringList marked;
        QString note;
        for (auto *mark : itemsNamed(window->contentItem(), "partialMark")) {
            // Rows can hold a mark that is merely hidden, so visibility decides. The label is
            // found among the mark's siblings, which ties the mark to its row.
            if (!mark->isVisible())
                continue;
            for (auto *sibling : mark->parentItem()->childItems()) {
                if (sibling->objectName() == QLatin1String("rowLabel"))
                    marked << sibling->property("text").toString();
            }
            // Keeps the note of the last visible mark. As the check below allows a single marked
            // row, it is that row's note.
            note = mark->property("note").toString();
        }
        QCOMPARE(marked, QStringList { QStringLiteral("Worker requests") });
        QCOMPARE(note,
            QStringLiteral("Part of this figure could not be read: Cloudflare answered HTTP 500."));
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    void failedRefreshKeepsTheMetrics()
    {
        prepare(Scene::Free);
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        waitIdle(store);
        QVERIFY(store.snapshot());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        QVERIFY(!shown(window, "problemLine"));
        // Taken before the failure so that the growth of the panel can be measured against it.
        const int heightBefore = window->height();
        // The arrow calls the fake's own reset(), which clears it for new answers. With a dot, as
        // in cleanup(), the unique_ptr would destroy the fake.
        QVERIFY(m_fake->reset());
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        // Waits for the refresh to end, so the store's problem is settled on the next line. The
        // panel follows in later turns of the event loop, which is why its checks are retried.
        QCoro::waitFor(store.refresh(0));
        QVERIFY(store.problem());
        QTRY_VERIFY(shown(window, "problemLine"));
        QVERIFY(shown(window, "headlineCard"));
        // Laid out below the metrics, and the panel grew for it.
        QTRY_VERIFY(find(window, "problemLine")->y() > find(window, "smallMetrics")->y());
        QTRY_VERIFY(window->height() > heightBefore);
        QCOMPARE(
            textOf(window, "problemText"), QStringLiteral("Couldn't refresh: ") + *store.problem());
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    // Text from the network holding markup is shown as it is, never rendered:
    // an image in it would be fetched from wherever it points.
    void serverTextIsShownAsPlainText()
    {
        const auto markup = QStringLiteral("<b>Acme</b><img src=\"http://127.0.0.1:9/x.png\">");
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::errors({ markup })));
        // The same string serves as the connected account's name and as the server's error
        // message, so one search finds it in both roles.
        QVERIFY(connectScene(Plan::Free, markup));
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        waitIdle(store);
        QVERIFY(store.problem());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        QVERIFY(shown(window, "firstProblem"));
        // A menu in Qt Quick Controls is a popup and not a QQuickItem, so find() would miss it.
        // For the same reason it is opened through its meta-object, by method name.
        auto *menu = window->findChild<QObject *>(QStringLiteral("accountMenuItems"));
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu, "open");
        QTRY_VERIFY(menu->property("opened").toBool());
        // Texts shown as written and texts rendered as markup are collected apart. An empty
        // "rendered" list alone would also pass if the search met nothing, so the number of plain
        // ones is checked too.
        const auto texts = markupTexts(window, markup);
        QCOMPARE(texts.rendered, QStringList());
        // The problem (first and in the metrics' problem line), the menu's
        // title and its item.
        QCOMPARE(texts.plain, 4);
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    void firstSnapshotArrivesWhileOpen()
    {
        prepare(Scene::Free);
        // Delays the answers by 800 ms, which leaves time to open the panel while the first
        // refresh is still running.
        QVERIFY(m_fake->setDefaultDelay(800));
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        QTRY_VERIFY(store.refreshing());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        QVERIFY(shown(window, "firstRefresh"));
        const int heightBefore = window->height();
        waitIdle(store);
        // The open panel has to swap the waiting view for the metrics by itself; nothing here
        // reopens it or asks for a refresh.
        QTRY_VERIFY(shown(window, "headlineCard"));
        QVERIFY(!shown(window, "firstRefresh"));
        QTRY_VERIFY(find(window, "rows")->y() > find(window, "headlineCard")->y());
        QTRY_VERIFY(window->height() > heightBefore);
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    void openingTwiceWithin300SecondsFetchesOnce()
    {
        prepare(Scene::Free);
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        waitIdle(store);
        QCOMPARE(fetches(), 1);
        PanelController panel(&store, DesktopSession::fromEnvironment());
        // The count is already 1 from the store's own first fetch. Waiting for idle inside each
        // round lets a fetch that an opening started finish and be counted, so a final count of 1
        // means neither opening caused one.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(open(panel));
            waitIdle(store);
            panel.hide();
            QTRY_VERIFY(!panel.isShown());
        }
        QCOMPARE(fetches(), 1);
        QCoro::waitFor(store.shutdown());
    }

    void refreshDuringARefreshRunsOneMore()
    {
        prepare(Scene::Free);
        // Eight rounds of Qt's six connections: a refresh of about 2 s.
        QVERIFY(m_fake->setDefaultDelay(250));
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        QTRY_VERIFY(store.refreshing());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        // An animation isn't a visual item, so it is looked up as a plain QObject.
        auto *spin = window->findChild<QObject *>(QStringLiteral("spin"));
        QVERIFY(spin);
        QVERIFY(spin->property("running").toBool());
        auto *button = find(window, "refreshButton");
        // The button is 20 by 20, so (10, 10) is its centre. mouseClick() takes window
        // coordinates, hence the mapping.
        QTest::mouseClick(
            window, Qt::LeftButton, {}, button->mapToScene(QPointF(10, 10)).toPoint());
        QVERIFY(store.refreshing());
        QVERIFY(spin->property("running").toBool());
        waitIdle(store);
        // One fetch was running at the click and one more follows it. The repeat counts as a
        // running task, so waitIdle() doesn't return between the two.
        QCOMPARE(fetches(), 2);
        QVERIFY(!spin->property("running").toBool());
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    // A paid cycle 17 days in (Worker requests at 82%, D1 rows written at
    // 73%, DO requests at 46%): the headline and the rows whose projection
    // lands on a worse level say so, every row draws its last 30 days beside
    // its bar, and the footer tells where the bill is heading.
    void paceAndSparklines()
    {
        prepare(Scene::PaidCycle);
        UsageStore store(Storage::fromEnvironment(), optionsFor(Scene::PaidCycle));
        waitIdle(store);
        QVERIFY(!store.problem());
        // Without a projected overage the footer would have no bill to forecast, so this is
        // checked before the panel's texts.
        QVERIFY(store.snapshot()->projectedOverageUSD);
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        QCOMPARE(textOf(window, "headlineLabel"), QStringLiteral("Worker requests"));
        QVERIFY(shown(window, "headlinePace"));
        QCOMPARE(textOf(window, "headlinePace"), QStringLiteral("On pace for 144% by Jan 1"));

        // Keyed by row label, so the whole set can be compared at once: a row that wrongly shows a
        // pace fails the test just as a missing one does. Worker requests isn't in it, since the
        // headline shows that pace.
        QMap<QString, QString> paces; // row label -> pace text
        const auto sparklines = visibleItemsNamed(window, "rowSparkline");
        const auto rows = visibleItemsNamed(window, "rowLabel");
        QVERIFY(rows.size() >= 5);
        // One sparkline for each visible row, whether or not the row has a pace.
        QCOMPARE(sparklines.size(), rows.size());
        for (auto *pace : visibleItemsNamed(window, "rowPace"))
            paces.insert(
                besideIn(pace->parentItem(), "rowLabel"), pace->property("text").toString());
        const QMap<QString, QString> expected {
            { QStringLiteral("D1 rows written"), QStringLiteral("On pace for 130% by Jan 1") },
            { QStringLiteral("DO requests"), QStringLiteral("On pace for 76% by Jan 1") },
        };
        QCOMPARE(paces, expected);
        for (auto *sparkline : sparklines) {
            const auto series = sparkline->property("series").toList();
            // Thirty days ending on 18 December begin on 19 November: 12 days of November and then
            // 18 of the cycle. That is why the first value must be zero and the last one must not.
            QCOMPARE(series.size(), 30);
            // The 12 days before the cycle are empty; its days are drawn.
            QCOMPARE(series.first().toDouble(), 0.0);
            QVERIFY(series.last().toDouble() > 0);
            QVERIFY(sparkline->height() > 0 && sparkline->width() > 0);
            const auto box = sparkline->mapRectToScene(sparkline->boundingRect());
            // Keeps a margin of 14 at the right edge: in a panel 340 wide the sparkline has to end
            // at 326 or before.
            QVERIFY(box.right() <= window->width() - 14);
        }

        // The two footer texts answer different questions: usage so far is still within the plan,
        // while the projection to the end of the cycle already costs money.
        QCOMPARE(textOf(window, "planStatusText"), QStringLiteral("Within plan"));
        QVERIFY(shown(window, "billPace"));
        QCOMPARE(textOf(window, "billPace"), QStringLiteral("On pace for about $21 by Jan 1"));
        QVERIFY(!find(window, "billPace")->property("truncated").toBool());
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    // A token that may read billing: Cloudflare's figure in the footer, and
    // on a row it differs from by more than 10 %, a line saying so.
    void billedFigureInTheFooter()
    {
        prepare(Scene::Paid);
        // Set after the scene and before the store is built, so that the store's first fetch
        // already finds a billing answer.
        QVERIFY(m_fake->answerBilling(
            FakeCloudflare::Answer::json(FakeCloudflare::documentedBillingAnswer())));
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        waitIdle(store);
        QVERIFY(!store.problem());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        auto *window = open(panel);
        QVERIFY(window);
        QVERIFY(shown(window, "billedText"));
        QCOMPARE(textOf(window, "billedText"),
            QStringLiteral("Cloudflare billed $1.40 for Mar 1 \u2013 Mar 31"));
        QVERIFY(!find(window, "billedText")->property("truncated").toBool());
        // Worker requests, the fullest, is 14.2 million in the scene; Cloudflare
        // billed 12 million. The rows Cloudflare reported nothing for say nothing.
        QCOMPARE(textOf(window, "headlineLabel"), QStringLiteral("Worker requests"));
        // The share is taken of the estimate: (14.2 - 12.0) / 14.2 is 0.155, shown as 15%.
        // Measured against the billed figure it would be 18%. Either is past the 10% from which
        // the line appears.
        QCOMPARE(textOf(window, "headlineBilled"),
            QStringLiteral("Cloudflare billed 12.0M, 15% below this estimate."));
        QVERIFY(visibleItemsNamed(window, "rowBilled").isEmpty());
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    void fitsASmallScreen_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("free plan") << Scene::Free;
        QTest::newRow("paid plan") << Scene::Paid;
        QTest::newRow("paid cycle with pace and sparklines") << Scene::PaidCycle;
    }

    // 1280×800 at scale 2 leaves 640×400: the panel keeps inside it, the
    // header and the footer's buttons in view, and the metrics scroll.
    void fitsASmallScreen()
    {
        QFETCH(Scene, scene);
        prepare(scene);
        // optionsFor() rather than storeOptions(), because one of the rows is the paid cycle scene
        // and needs its fixed clock.
        UsageStore store(Storage::fromEnvironment(), optionsFor(scene));
        waitIdle(store);
        QScreen *small = nullptr;
        for (auto *screen : QGuiApplication::screens()) {
            if (screen->name() == QLatin1String("small"))
                small = screen;
        }
        QVERIFY(small);
        // Confirms the room the limits below are written for; with another screen setup they would
        // prove nothing.
        QCOMPARE(small->availableGeometry().size(), QSize(640, 400));
        PanelController panel(&store, DesktopSession::fromEnvironment());
        const auto corner = small->geometry().topRight();
        // A valid anchor makes open() use the popup style, and its place on the small screen
        // decides where the panel appears.
        auto *window = open(panel, QRect(corner - QPoint(60, 0), QSize(24, 24)));
        QVERIFY(window);
        QCOMPARE(window->screen(), small);
        // The panel may be at most 384 tall, which leaves 16 of the screen's 400 free.
        QVERIFY2(window->height() <= 400 - 16, qPrintable(QString::number(window->height())));
        for (const char *name :
            { "panelTitle", "accountMenu", "dashboardButton", "settingsButton", "quitButton" }) {
            auto *item = find(window, name);
            QVERIFY2(item && item->isVisible(), name);
            const auto box = item->mapRectToScene(item->boundingRect());
            QVERIFY2(box.top() >= 0 && box.bottom() <= window->height(), name);
        }
        auto *scroller = find(window, "contentScroller");
        QVERIFY(scroller);
        // There must be more content than room, or the wheel test below would have nothing to
        // scroll.
        QVERIFY(scroller->property("contentHeight").toReal() > scroller->height());
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);

        // The wheel scrolls the metrics; the header stays where it was.
        const auto title = find(window, "panelTitle")->mapToScene({});
        const auto over = scroller->mapToScene(QPointF(scroller->width() / 2, 20));
        // An angle delta of 120 is one notch of a common wheel, so this is two notches. Negative
        // values turn the wheel towards the user, which moves the view down and makes contentY
        // grow. The point lies 20 below the scroller's top edge, at the middle of its width.
        QWheelEvent wheel(over, window->mapToGlobal(over), {}, QPoint(0, -240), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        QTRY_VERIFY(scroller->property("contentY").toReal() > 0);
        QCOMPARE(find(window, "panelTitle")->mapToScene({}), title);
        close(panel);
        QCoro::waitFor(store.shutdown());
    }

    // A closed panel keeps its window, emptied, for the next opening: on
    // Wayland deleting a window right after it hid can crash Qt 6.4. The
    // popup and the panel-as-window are two windows.
    void closingKeepsAnEmptyWindowForTheNextOpening()
    {
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        PanelController panel(&store, DesktopSession::fromEnvironment());
        // A QPointer turns null when its object is deleted, so the later QVERIFY(window) really
        // tests that the window survived; a raw pointer would still look set.
        QPointer<QQuickWindow> window = open(panel);
        QVERIFY(window);
        QVERIFY(find(window, "contentScroller"));
        const auto openHeight = window->height();

        panel.hide();
        QVERIFY(!panel.isShown());
        QTRY_VERIFY(!window->isVisible());
        // The panel is already hidden; this call is here to deliver the pending deletions. After
        // it the content must be gone and the window must still exist.
        close(panel);
        QVERIFY(window);
        QVERIFY(!find(window, "contentScroller"));

        // The very same window has to come back, filled again and at its former height, so that
        // being emptied in between leaves no trace.
        QCOMPARE(open(panel), window.data());
        QVERIFY(shown(window, "contentScroller"));
        QCOMPARE(window->height(), openHeight);
        close(panel);

        // With an anchor the panel opens as a popup, in a second window without a frame. The first
        // window must keep its frame, and both must outlast the close that follows.
        QPointer<QQuickWindow> popup = open(panel, QRect(100, 0, 22, 22));
        QVERIFY(popup && popup != window);
        QVERIFY(popup->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!window->flags().testFlag(Qt::FramelessWindowHint));
        close(panel);
        QVERIFY(popup && window);
        QCoro::waitFor(store.shutdown());
    }
};

QTEST_MAIN(PanelTest)
#include "tst_panel.moc"
