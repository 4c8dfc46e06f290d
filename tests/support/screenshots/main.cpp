// Renders the tray panel in each of its states, the settings and welcome
// windows, and the tray icon, to PNG files, offscreen, against the fake
// Cloudflare server and a notification server on the session bus. In US
// English; with --language in that language (its translation and its
// formats); with --pseudo in the pseudo-translation, every text 40 % longer.
// --check reads each scene's item tree and fails on any text cut, drawn
// outside its window or over another.
// Usage: tallyglass-screenshots [--language LANG | --pseudo] [--check] OUTPUT_FOLDER

#include "FakeCloudflare.h"
#include "KeyringDaemon.h"
#include "Network.h"
#include "PanelController.h"
#include "ShotSession.h"
#include "Storage.h"
#include "TextFit.h"
#include "TrayIconImage.h"
#include "UsageRefresher.h"
#include "UsageScenes.h"
#include "UsageStore.h"
#include "WindowShots.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

struct Scene
{
    const char *name;
    // Connects and scripts the fake before the store starts.
    std::function<bool(FakeCloudflare &)> prepare;
    // True once the store shows what the scene is about.
    std::function<bool(const UsageStore &)> ready;
    // Runs once the store is ready and the panel open; the scene then waits
    // for readyAfter (a later refresh).
    std::function<void(FakeCloudflare &, UsageStore &)> after = {};
    std::function<bool(const UsageStore &)> readyAfter = {};
    // Opened from an icon on the small screen (1280×800 at scale 2) of
    // screens.json rather than on the primary one.
    bool smallScreen = false;
    // Tab presses before the picture: the focus mark on a control.
    int tabs = 0;
};

// Where a tray icon in the top right corner of the small screen would be;
// the primary screen's top right corner when there is no small screen.
QRect smallScreenIcon()
{
    auto *screen = QGuiApplication::primaryScreen();
    for (auto *each : QGuiApplication::screens()) {
        if (each->name() == QLatin1String("small"))
            screen = each;
    }
    return { screen->geometry().topRight() - QPoint(60, 0), QSize(24, 24) };
}

// Reports the window's text faults; true when there are none.
bool textFits(QQuickWindow *window, const char *scene)
{
    const auto faults = textFaults(window);
    for (const auto &fault : faults)
        qCritical("%s: %s", scene, qPrintable(fault));
    return faults.isEmpty();
}

bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 20000);
}

bool capture(const Scene &scene, FakeCloudflare &fake, const QString &root, const QDir &out,
    bool check, const QString &prefix = {})
{
    const auto home = root + QLatin1Char('/') + prefix + QLatin1String(scene.name);
    QDir().mkpath(home);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    if (!fake.reset() || !scene.prepare(fake))
        return false;
    Network network;
    UsageStore::Options storeOptions;
    storeOptions.refresher.network = &network;
    UsageStore store(Storage::fromEnvironment(), storeOptions);
    bool ok = waitUntil([&] { return scene.ready(store); });
    PanelController panel(&store, DesktopSession::fromEnvironment());
    panel.show(PanelController::Style::Popup, scene.smallScreen ? smallScreenIcon() : QRect());
    auto *window = panel.window();
    ok = ok && window && QTest::qWaitForWindowExposed(window);
    if (ok && scene.after) {
        scene.after(fake, store);
        ok = waitUntil([&] { return scene.readyAfter(store); });
    }
    if (ok && scene.tabs > 0) {
        window->requestActivate();
        ok = QTest::qWaitForWindowActive(window);
        for (int i = 0; i < scene.tabs; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
    }
    // The window follows its content's height a few events later.
    QTest::qWait(300);
    ok = ok && QQuickTest::qWaitForPolish(window);
    QTest::qWait(100);
    if (ok) {
        const auto file
            = out.filePath(QStringLiteral("panel-%1%2.png").arg(prefix, QLatin1String(scene.name)));
        ok = window->grabWindow().save(file);
        qInfo("%s", qPrintable(file));
        ok = (!check || textFits(window, scene.name)) && ok;
    }
    panel.hide();
    [[maybe_unused]] const bool hidden = QTest::qWaitFor([&] { return !panel.isShown(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoro::waitFor(store.shutdown());
    return ok;
}

// The icon at 16, 22 and 32 px, below 85% and from it, on a dark bar and on
// a light one, each pixel drawn 4 times as large so that the small sizes can
// be looked at.
QImage trayIconsOnBars()
{
    const QList<TrayLabel> labels { { TrayLabel::Symbol::Cloud, QStringLiteral("72%"), {} },
        { TrayLabel::Symbol::WarningCloud, QStringLiteral("91%"), {} } };
    const QList<int> sizes { 16, 22, 32 };
    const QList<QColor> bars { QColor(0x20, 0x20, 0x20), QColor(0xf2, 0xf2, 0xf2) };
    constexpr int gap = 8;
    constexpr int barHeight = 32 + 2 * gap;
    QImage strip(gap + 2 * (16 + 22 + 32 + 3 * gap) + gap, barHeight * 2, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int row = 0; row < bars.size(); ++row) {
        painter.fillRect(0, row * barHeight, strip.width(), barHeight, bars.at(row));
        int x = gap;
        for (const auto &label : labels) {
            for (int size : sizes) {
                painter.drawImage(QPoint(x, row * barHeight + (barHeight - size) / 2),
                    trayIconImage(label, size));
                x += size + gap;
            }
            x += gap;
        }
    }
    painter.end();
    return strip.scaled(strip.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool renderTrayIcons(const QDir &out)
{
    const QList<std::pair<const char *, TrayLabel>> labels {
        { "cloud", { TrayLabel::Symbol::Cloud, {}, {} } },
        { "cloud-percent", { TrayLabel::Symbol::Cloud, QStringLiteral("72%"), {} } },
        { "warning", { TrayLabel::Symbol::WarningCloud, {}, {} } },
        { "warning-percent", { TrayLabel::Symbol::WarningCloud, QStringLiteral("91%"), {} } },
    };
    for (int size : { 16, 22, 32 }) {
        for (const auto &[name, label] : labels) {
            const auto file
                = out.filePath(QStringLiteral("tray-%1-%2.png").arg(QLatin1String(name)).arg(size));
            if (!trayIconImage(label, size).save(file))
                return false;
            qInfo("%s", qPrintable(file));
        }
    }
    const auto bars = out.filePath(QStringLiteral("tray-on-bars.png"));
    if (!trayIconsOnBars().save(bars))
        return false;
    qInfo("%s", qPrintable(bars));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    auto options = readShotOptions(app, "tallyglass-screenshots");
    if (!options)
        return 64;
    // Texts and amounts as a user of that language sees them; US English
    // without one.
    if (!options->language)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool check = options->check;
    const QDir &out = options->out;
    ShotDesktop desktop;
    auto &portal = desktop.portal;
    const auto &appearance = desktop.appearance;

    FakeCloudflare fake;
    if (!startShotFake(fake, scratch))
        return 1;

    const auto hasSnapshot = [](const UsageStore &store) {
        return store.snapshot().has_value() && !store.refreshing();
    };
    const auto resources = scratch.filePath(QStringLiteral("resources"));
    KeyringDaemon keyring;
    Network network;
    UsageRefresher::Options refreshOptions;
    refreshOptions.network = &network;
    const auto prepared = [](UsageScene scene) {
        return [scene](FakeCloudflare &fake) { return prepareScene(fake, scene); };
    };
    const QList<Scene> scenes {
        { "not-connected", prepared(UsageScene::NotConnected),
            [](const UsageStore &store) { return !store.refreshing(); } },
        { "first-refresh", prepared(UsageScene::FirstRefresh),
            [](const UsageStore &store) { return store.refreshing(); } },
        { "free-plan", prepared(UsageScene::Free), hasSnapshot },
        { "paid-plan", prepared(UsageScene::Paid), hasSnapshot },
        { "refresh-failed", prepared(UsageScene::Free), hasSnapshot,
            [](FakeCloudflare &fake, UsageStore &store) {
                fake.reset();
                fake.answerGraphQL({}, FakeCloudflare::Answer::withStatus(500));
                store.startRefresh(0);
            },
            [](const UsageStore &store) {
                return store.problem().has_value() && !store.refreshing();
            } },
        // Some weeks into a paid cycle: pace texts and sparklines.
        { "paid-cycle", prepared(UsageScene::PaidCycle), hasSnapshot },
        { "under-one-percent", prepared(UsageScene::Quiet), hasSnapshot },
        { "half-failed", prepared(UsageScene::HalfFailed), hasSnapshot },
        { "small-screen", prepared(UsageScene::Paid), hasSnapshot, {}, {}, true },
        // The focus mark, on the settings button.
        { "keyboard-focus", prepared(UsageScene::Free), hasSnapshot, {}, {}, false, 4 },
        // Tokens in the keyring, which was locked after the last reading. Last:
        // the keyring stays locked for the scenes after it.
        { "locked-keyring",
            [&](FakeCloudflare &fake) {
                return keyring.start()
                    && fake.useResourceFolder(resources, QStringLiteral("dev.tallyglass"),
                        QStringLiteral("dev.tallyglass"))
                    && connectScene(Plan::Free) && answerReadings(fake, freePlanDay())
                    && QCoro::waitFor(
                        UsageRefresher::refresh(Storage::fromEnvironment(), 0, refreshOptions))
                           .fetched
                    && keyring.lock();
            },
            [](const UsageStore &store) {
                return store.problem().has_value() && !store.refreshing();
            } },
    };
    bool ok = true;
    for (const auto &scene : scenes) {
        if (!capture(scene, fake, scratch.path(), out, check)) {
            qCritical("Scene %s failed", scene.name);
            ok = false;
        }
    }
    keyring.stop();
    ok = fake.useResourceFolder(resources, QStringLiteral("dev.tallyglass"), QString()) && ok;
    ok = captureWindows(fake, scratch.path(), out, check) && ok;
    ok = ok && renderTrayIcons(out);

    // A dark preference: the panel and the windows in the dark palette.
    if (!portal.start() || !QTest::qWaitFor([&] { return appearance.isDark(); })) {
        qCritical("The dark preference was not followed");
        return 1;
    }
    const auto dark = QStringLiteral("dark-");
    for (const auto &scene : scenes) {
        const auto name = QLatin1String(scene.name);
        if (name != QLatin1String("free-plan") && name != QLatin1String("paid-cycle")
            && name != QLatin1String("refresh-failed"))
            continue;
        if (!capture(scene, fake, scratch.path(), out, check, dark)) {
            qCritical("Scene %s failed", scene.name);
            ok = false;
        }
    }
    ok = captureWindows(fake, scratch.path(), out, check,
             { QStringLiteral("settings-paid"), QStringLiteral("welcome-connect") }, dark)
        && ok;

    // Back to light, at a 15-point desktop font.
    portal.setColorScheme(2);
    if (!QTest::qWaitFor([&] { return !appearance.isDark(); })) {
        qCritical("The light preference was not followed");
        return 1;
    }
    auto font = QGuiApplication::font();
    font.setPointSize(15);
    QGuiApplication::setFont(font);
    const auto large = QStringLiteral("large-font-");
    for (const auto &scene : scenes) {
        const auto name = QLatin1String(scene.name);
        if (name != QLatin1String("paid-cycle") && name != QLatin1String("small-screen"))
            continue;
        if (!capture(scene, fake, scratch.path(), out, check, large)) {
            qCritical("Scene %s failed", scene.name);
            ok = false;
        }
    }
    ok = captureWindows(fake, scratch.path(), out, check,
             { QStringLiteral("settings-paid"), QStringLiteral("welcome-connect") }, large)
        && ok;
    return ok ? 0 : 1;
}
