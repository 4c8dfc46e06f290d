// The panel, the settings window and the welcome window at a 15-point desktop
// font, on a screen at scale 1 and on screens at scale 1.5: through the item
// tree, no text or control overlaps another, runs out of its own box, or lies
// outside the window; no window is larger than its screen's room.

#include "AppPreferences.h"
#include "FakeCloudflare.h"
#include "Network.h"
#include "PanelController.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "UsageScenes.h"
#include "UsageStore.h"
#include "WindowTesting.h"

#include <QCoroTask>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Q_IMPORT_QML_PLUGIN refers to a symbol of each module's plugin, which makes the linker keep the
// plugin; without it a static build can drop the module and its QML types fail to load at run
// time.
Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

using Scene = UsageScene;

// Half a pixel of tolerance for the fractional positions that a scale of 1.5 produces. It widens
// the window's edges, a text's allowed width and the overlap two items may have.
constexpr qreal slack = 0.5;

// What a reader sees: a text, or a control drawn as one piece.
struct Drawn
{
    // Not owned: the entry is good for as long as the window's item tree stands, which covers the
    // one layoutFaults() call that builds the list.
    QQuickItem *item;
    QRectF box; // in the window
    QRectF seen; // the part no scrolling view clips away
};

// Goes by class name, so the controls' private C++ headers aren't needed. inherits() follows the
// whole meta-object chain, so a control styled or extended in QML matches too.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
        || item->inherits("QQuickTextField") || item->inherits("QQuickSpinBox");
}

QString nameOf(const QQuickItem *item)
{
    const auto text = item->property("text").toString();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(item->metaObject()->className()), item->objectName(), text.left(30));
}

// Walks the visual tree depth first. The clip is passed by value, so a clipping item narrows it
// for its own subtree and leaves its siblings alone.
void collect(QQuickItem *item, QRectF clip, QList<Drawn> &found)
{
    // Returning here drops the whole subtree, so the children of a fully transparent item are left
    // out although their own opacity may be 1.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const auto box = item->mapRectToScene(item->boundingRect());
    if (item->clip())
        clip = clip.intersected(box);
    const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
    if (text || isControl(item)) {
        const auto seen = box.intersected(clip);
        // An item scrolled wholly out of view has no visible part and is skipped; a half-scrolled
        // one is kept with just the half that shows.
        if (!seen.isEmpty())
            found.append({ item, box, seen });
        // Stops at a text or a control. Going further would report a button's own label as
        // overlapping the button.
        return;
    }
    for (auto *child : item->childItems())
        collect(child, clip, found);
}

QStringList layoutFaults(QQuickWindow *window)
{
    QList<Drawn> drawn;
    // The starting clip is far larger than a window on purpose: an item that hangs out of the
    // window keeps its full rectangle and can be reported below. Starting from the window's size
    // would hide that fault.
    collect(window->contentItem(), QRectF(-1e6, -1e6, 2e6, 2e6), drawn);
    QStringList faults;
    // Guards against an empty pass: a window that drew next to nothing would have no overlaps and
    // nothing outside.
    if (drawn.size() < 3)
        faults << QStringLiteral("only %1 items drawn").arg(drawn.size());
    // Compared with the visible part of each item rather than its full box, so content waiting
    // further down in a scrolling view is no fault.
    const QRectF inside = QRectF(QPointF(), window->size()).adjusted(-slack, -slack, slack, slack);
    for (const auto &each : drawn) {
        if (!inside.contains(each.seen))
            faults << nameOf(each.item) + QStringLiteral(" lies outside the window");
        // A picker leaves its font's line room, descenders included.
        if (each.item->inherits("QQuickComboBox")) {
            // With a font height of 24 the picker must be at least 28 tall; at 27 it is reported.
            const QFontMetricsF metrics(each.item->property("font").value<QFont>());
            if (metrics.height() + 4 > each.item->height())
                faults << nameOf(each.item)
                        + QStringLiteral(" is %1 tall for lines of %2")
                              .arg(each.item->height())
                              .arg(metrics.height());
        }
        if (each.item->inherits("QQuickText")) {
            // contentWidth is the width of the laid-out text, which can exceed the item's. In a
            // box of 120, text 120.4 wide passes and text 120.6 wide is a fault.
            const auto width = each.item->property("contentWidth").toReal();
            if (width > each.item->width() + slack)
                faults << nameOf(each.item)
                        + QStringLiteral(" is %1 wide in a box of %2")
                              .arg(width)
                              .arg(each.item->width());
        }
    }
    // Starting j after i looks at each pair once and keeps an item from being compared with
    // itself.
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            const auto both = drawn[i].seen.intersected(drawn[j].seen);
            // Both directions must exceed the slack: neighbours that share an edge meet in a
            // rectangle of no width or height, and rows that share 0.4 of a pixel still pass.
            if (both.width() > slack && both.height() > slack)
                faults << nameOf(drawn[i].item) + QStringLiteral(" overlaps ")
                        + nameOf(drawn[j].item);
        }
    }
    return faults;
}

QScreen *screenNamed(const QString &name)
{
    for (auto *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class LargeFontTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    Network m_network;

    // The options hold a pointer to m_network, which as a member of the test object outlives the
    // stores created inside the test functions.
    UsageStore::Options storeOptions()
    {
        UsageStore::Options options;
        options.refresher.network = &m_network;
        return options;
    }
    QTemporaryDir m_scratch;
    AppPreferences m_preferences { Storage::fromEnvironment().preferences };

    void prepare(Scene scene) { QVERIFY(prepareScene(*m_fake, scene)); }

    // Crosses four scenes with three screens into twelve rows, named like "free plan, desk". The
    // two fixed screens are "desk" and "scaled"; the caller names the third.
    static void addScreens(const char *what)
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("screen");
        const QList<std::pair<const char *, Scene>> scenes {
            { "not connected", Scene::NotConnected }, { "free plan", Scene::Free },
            { "paid plan", Scene::Paid }, { "paid cycle", Scene::PaidCycle }
        };
        for (const auto *screen : { "desk", QByteArrayLiteral("scaled").constData(), what }) {
            for (const auto &[name, scene] : scenes)
                QTest::addRow("%s, %s", name, screen) << scene << QString::fromLatin1(screen);
        }
    }

private Q_SLOTS:
    // Runs once, before any window exists, so the windows of all rows start out with the larger
    // font. The two checks stop the run early when the platform wasn't started with the screens
    // the rows name.
    void initTestCase()
    {
        auto font = QGuiApplication::font();
        font.setPointSize(15);
        QGuiApplication::setFont(font);
        QVERIFY(screenNamed(QStringLiteral("scaled")));
        QCOMPARE(screenNamed(QStringLiteral("short"))->availableGeometry().height(), 533);
    }

    void init()
    {
        QString error;
        m_fake = startSceneFake(m_scratch, error);
        QVERIFY2(m_fake, qPrintable(error));
    }

    void cleanup() { m_fake.reset(); }

    void panelFits_data() { addScreens("short"); }

    void panelFits()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, screen);
        prepare(scene);
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        // Waits out the fetches so that the panel is measured with the scene's final content
        // instead of a refresh in progress.
        QTRY_VERIFY_WITH_TIMEOUT(!store.hasRunningTasks(), 15000);
        auto *target = screenNamed(screen);
        PanelController panel(&store, DesktopSession::fromEnvironment());
        // The anchor stands in for a tray icon near the right corner. On a screen 1280 wide at the
        // origin topRight() is (1279, 0), so the anchor covers x from 1219 to 1242.
        panel.show(PanelController::Style::Popup,
            QRect(target->geometry().topRight() - QPoint(60, 0), QSize(24, 24)));
        auto *window = showWindow(panel.window());
        QVERIFY(window);
        // On another screen the checks below would measure the wrong scale and the wrong room.
        QCOMPARE(window->screen(), target);
        const auto faults = layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The panel grows with the font, within its screen.
        QVERIFY2(window->width() > 340, qPrintable(QString::number(window->width())));
        QVERIFY(target->availableGeometry().contains(window->geometry()));
        // The panel works on a pointer to the store, so it is hidden before the store shuts down.
        panel.hide();
        settle();
        QCoro::waitFor(store.shutdown());
    }

    void windowsFit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("screen");
        for (const auto *screen : { "desk", "short" }) {
            QTest::addRow("settings, not connected, %s", screen)
                << "SettingsWindow" << Scene::NotConnected << QString::fromLatin1(screen);
            QTest::addRow("settings, paid plan, %s", screen)
                << "SettingsWindow" << Scene::Paid << QString::fromLatin1(screen);
            QTest::addRow("welcome, %s", screen)
                << "WelcomeDialog" << Scene::NotConnected << QString::fromLatin1(screen);
        }
    }

    void windowsFit()
    {
        QFETCH(QString, type);
        QFETCH(Scene, scene);
        QFETCH(QString, screen);
        prepare(scene);
        UsageStore store(Storage::fromEnvironment(), storeOptions());
        QTRY_VERIFY_WITH_TIMEOUT(!store.hasRunningTasks(), 15000);
        auto *target = screenNamed(screen);
        const auto module = type == QLatin1String("WelcomeDialog")
            ? QStringLiteral("Tallyglass.Welcome")
            : QStringLiteral("Tallyglass.Settings");
        QmlWindowHost host(module, type);
        // Both objects are handed over as pointers, which is why host.release() has to come before
        // the store is shut down and leaves scope.
        auto *created = host.create({ { QStringLiteral("store"), QVariant::fromValue(&store) },
            { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(&m_preferences) } });
        QVERIFY(created);
        // Screen and position are set before the window is shown, so it appears on the target from
        // the start.
        created->setScreen(target);
        created->setPosition(target->availableGeometry().topLeft());
        auto *window = showWindow(created);
        QVERIFY(window);
        const auto room = target->availableGeometry().size();
        // Retried, because the window may still be adjusting its size after it is shown. The
        // polish wait that follows lets layouts place their items before they are measured.
        QTRY_VERIFY2(window->height() <= room.height() && window->width() <= room.width(),
            qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
        QVERIFY(QQuickTest::qWaitForPolish(window));
        const auto faults = layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        host.release();
        settle();
        QCoro::waitFor(store.shutdown());
    }
};

QTEST_MAIN(LargeFontTest)
#include "tst_largefont.moc"
