#include "DBusMenuLayout.h"
#include "FakeCloudflare.h"
#include "HeadlessSway.h"
#include "MenuPicture.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
constexpr int barHeight = 30;

bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// The tray app in a real Wayland session: sway on its headless backend,
// waybar's tray as the host of its icon and dunst showing its
// notifications, all on the test's private session bus.
class SwaySessionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    HeadlessSway m_sway;
    QProcess m_dunst;
    QProcess m_pointer;
    // The seat's keyboard, held for the whole session as a desktop's is.
    // Each wtype adds one of its own for its keys: were it the only one, the
    // seat would gain a keyboard for it, after its first key, and lose it
    // again, taking the focus from the window that had it.
    QProcess m_keyboard;
    // The tray icon's middle on the bar, in the output's pixels.
    QPoint m_icon;
    // The bar, and the rest of the output, where a panel drawn as a
    // layer-shell surface is looked for, in logical pixels.
    QRect m_bar { 0, 0, 1280, barHeight };
    QRect m_desktop { 0, barHeight, 1280, 800 - barHeight };
    QProcess m_waybar;
    std::unique_ptr<QProcess> m_app;
    QProcessEnvironment m_session;

    void startInSession(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setProcessEnvironment(m_session);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
    }

    QByteArray run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_session);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return process.readAllStandardOutput();
    }

    // A window in sway's tree, or a layer-shell surface (where the app was
    // built with LayerShellQt) drawn beside the bar on the right, where the
    // tray is and dunst's notifications are not.
    bool panelShown() const
    {
        const QRect right(
            m_desktop.center().x(), m_desktop.top(), m_desktop.width() / 2, m_desktop.height());
        return m_sway.windowShown(QStringLiteral("Tallyglass")) || m_sway.drawsIn(right);
    }

    // Where Escape goes: the panel's window with the focus, or a panel
    // drawn as a layer-shell surface, which takes the keyboard when mapped.
    bool panelHasKeyboard() const
    {
        return m_sway.windowShown(QStringLiteral("Tallyglass"), true)
            || (!m_sway.windowShown(QStringLiteral("Tallyglass")) && panelShown());
    }

    // The app's item as the tray lists it ("name/path"); empty while it has none.
    QString registeredItem()
    {
        auto call = QDBusMessage::createMethodCall(watcherService,
            QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << watcherService << QStringLiteral("RegisteredStatusNotifierItems");
        const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        const auto items
            = reply.arguments().value(0).value<QDBusVariant>().variant().toStringList();
        // The app's item is served under its connection's unique name.
        auto *bus = QDBusConnection::sessionBus().interface();
        for (const auto &item : items) {
            if (bus->servicePid(item.section(QLatin1Char('/'), 0, 0)).value()
                == uint(m_app->processId()))
                return item;
        }
        return {};
    }

    QDBusMessage callItem(const QString &path, const QString &interface, const QString &method,
        const QVariantList &arguments)
    {
        const auto item = registeredItem();
        auto call = QDBusMessage::createMethodCall(
            item.section(QLatin1Char('/'), 0, 0), path, interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    }

    // Clicks the menu entry with this label as a tray does.
    bool clickMenuEntry(const QString &label)
    {
        const auto menu = QStringLiteral("/MenuBar");
        const auto layout = callItem(menu, QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("GetLayout"), { 0, -1, QStringList() });
        const int found = menuEntries(layout).value(label, -1);
        return found > 0
            && callItem(menu, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
                   { found, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u })
                   .type()
            == QDBusMessage::ReplyMessage;
    }

    // Has the test's pointer do command; true once sway had it.
    bool pointer(const QByteArray &command)
    {
        m_pointer.write(command + '\n');
        while (!m_pointer.canReadLine()) {
            if (!m_pointer.waitForReadyRead(5000))
                return false;
        }
        return m_pointer.readLine().trimmed() == "ok";
    }

    bool clickAt(QPoint at, const char *button = "left")
    {
        return pointer("move " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()))
            && pointer(QByteArray("click ") + button);
    }

    // Sway draws the pointer on the output, and a pointer left over the
    // middle of the bar reaches below it, where a panel drawn as a
    // layer-shell surface is looked for: it waits at the bar's outer left
    // corner instead.
    bool parkPointer() { return pointer(m_bar.top() == 0 ? "move 0 0" : "move 0 799"); }

    bool clickIcon() { return clickAt(m_icon) && parkPointer(); }

    // GTK takes a press within 5 px and 400 ms of the one before for a double
    // click, which waybar's tray passes on as one more Activate: a panel
    // opened a moment before would close and open again at once. A click
    // meant as one of its own, soon after the last, lands 6 px aside of it,
    // still on the icon (scale: the output's).
    bool clickIconAside(int scale)
    {
        return clickAt(m_icon + QPoint(6 * scale, 0)) && parkPointer();
    }

    // The middle of the tray icon, in the output's pixels: the rightmost
    // thing drawn on waybar's bar.
    QPoint trayIcon() const
    {
        const auto bar = m_sway.screenshot(m_bar);
        if (bar.isNull())
            return {};
        const int scale = bar.width() / m_bar.width();
        // The bar's middle is empty: its rows are the background.
        int right = -1, left = -1;
        for (int x = bar.width() - 1; x >= 0 && (right < 0 || left - x < 3); --x) {
            for (int y = 0; y < bar.height(); ++y) {
                if (bar.pixel(x, y) != bar.pixel(bar.width() / 2, y)) {
                    right = right < 0 ? x : right;
                    left = x;
                    break;
                }
            }
        }
        return right < 0 ? QPoint()
                         : QPoint((left + right) / 2, m_bar.top() * scale + bar.height() / 2);
    }

    // Right-clicks the icon and clicks the label at index of its menu's
    // entries (Show Usage, Refresh, Settings…, the dashboard, Quit).
    bool clickMenuLabel(int index)
    {
        if (!pointer(
                "move " + QByteArray::number(m_icon.x()) + ' ' + QByteArray::number(m_icon.y())))
            return false;
        const auto before = m_sway.screenshot();
        if (!pointer("click right"))
            return false;
        QList<QPoint> labels;
        if (!QTest::qWaitFor(
                [&] { return (labels = menuLabels(before, m_sway.screenshot())).size() == 5; },
                10000)) {
            qWarning("the menu showed %lld labels", qsizetype(labels.size()));
            return false;
        }
        return clickAt(labels.at(index)) && parkPointer();
    }

    bool seatHasKeyboard() const
    {
        const auto inputs = QJsonDocument::fromJson(m_sway.message(
            { QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_inputs") }));
        for (const auto &input : inputs.array()) {
            if (input.toObject().value(QLatin1String("type")).toString()
                == QLatin1String("keyboard"))
                return true;
        }
        return false;
    }

    // Escape goes to the window with the focus, which a loaded machine gives
    // the panel a moment after mapping it; each wtype is a new keyboard,
    // whose first key a busy client may take before its keymap.
    bool closeWithEscape()
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (panelHasKeyboard())
                run(QStringLiteral("wtype"), { QStringLiteral("-k"), QStringLiteral("Escape") });
            if (QTest::qWaitFor([this] { return !panelShown(); }, 3000))
                return true;
        }
        return false;
    }

    // Waybar, started anew with its bar at position (top or bottom) on the
    // output at scale, and the app's icon back on it.
    bool setUpBar(const QString &position, int scale)
    {
        if (!writeBarConfig(position))
            return false;
        stop(m_waybar);
        if (m_sway
                .message({ QStringLiteral("output"), QStringLiteral("HEADLESS-1"),
                    QStringLiteral("scale"), QString::number(scale) })
                .isEmpty())
            return false;
        const QRect screen(0, 0, 1280 / scale, 800 / scale);
        m_bar = QRect(0, position == QLatin1String("top") ? 0 : screen.height() - barHeight,
            screen.width(), barHeight);
        m_desktop = QRect(
            0, m_bar.top() == 0 ? barHeight : 0, screen.width(), screen.height() - barHeight);
        startInSession(m_waybar, QStringLiteral("waybar"), {});
        // The icon is on the bar again, drawn at the right.
        return parkPointer()
            && QTest::qWaitFor([this] { return !registeredItem().isEmpty(); }, 20000)
            && QTest::qWaitFor(
                [this] { return !(m_icon = trayIcon()).isNull() && m_icon.x() > 1200; }, 10000);
    }

    bool writeBarConfig(const QString &position) const
    {
        return writeFile(
            m_session.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/waybar/config"),
            R"({ "layer": "top", "position": ")" + position.toLatin1() + R"(", "height": )"
                + QByteArray::number(barHeight) + R"(, "modules-right": ["tray"],
                 "tray": { "icon-size": 22, "spacing": 4 } })");
    }

    // Where the open panel is, in logical pixels: its window in sway's
    // tree, else what is drawn beside the bar (nothing else is).
    QRect shownPanel() const
    {
        const auto window = m_sway.windowRect(QStringLiteral("Tallyglass"));
        return window.isValid() ? window : m_sway.drawnRect(m_desktop);
    }

    // What dunst showed; those on screen join its history once closed.
    QByteArray notificationHistory()
    {
        run(QStringLiteral("dunstctl"), { QStringLiteral("close-all") });
        return run(QStringLiteral("dunstctl"), { QStringLiteral("history") });
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *program : { "sway", "swaymsg", "waybar", "dunst", "dunstctl", "wtype" }) {
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(),
                QByteArray(program)
                    + " is not installed: scripts/install-deps.sh --test installs it");
        }
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"));
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(answerReadings(*m_fake, freePlanDay()));

        const auto config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // Notifications at the bottom left, clear of the panel's corner.
        QVERIFY(writeFile(config + QStringLiteral("/dunst/dunstrc"),
            "[global]\norigin = bottom-left\noffset = 10x10\n"));

        QVERIFY2(m_sway.start(), qPrintable(m_sway.errorString()));
        QVERIFY2(QFileInfo(QStringLiteral(TALLYGLASS_TEST_POINTER_PATH)).isExecutable(),
            "the test's pointer was not built: scripts/install-deps.sh --test installs "
            "libwayland-dev, which it needs");
        m_session = QProcessEnvironment::systemEnvironment();
        m_session.insert(m_sway.environment());
        m_session.insert(QStringLiteral("SWAYSOCK"), m_sway.ipcSocket());
        m_session.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
        m_session.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // Qt's platform for the app only; dunst and waybar are not Qt's.
        m_session.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QVERIFY(writeBarConfig(QStringLiteral("top")));
        startInSession(m_dunst, QStringLiteral("dunst"), {});
        m_pointer.setProcessEnvironment(m_session);
        m_pointer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_pointer.start(QStringLiteral(TALLYGLASS_TEST_POINTER_PATH),
            { QStringLiteral("1280"), QStringLiteral("800") });
        QVERIFY(m_pointer.waitForReadyRead(10000));
        QCOMPARE(m_pointer.readLine().trimmed(), QByteArray("ok"));
        // wtype holds its keyboard while it sleeps (half an hour).
        startInSession(m_keyboard, QStringLiteral("wtype"),
            { QStringLiteral("-s"), QStringLiteral("1800000") });
        QTRY_VERIFY_WITH_TIMEOUT(seatHasKeyboard(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     QStringLiteral("org.freedesktop.Notifications")),
            10000);
    }

    void cleanupTestCase()
    {
        if (m_app)
            stop(*m_app);
        m_pointer.closeWriteChannel();
        stop(m_pointer);
        stop(m_keyboard);
        stop(m_waybar);
        stop(m_dunst);
        m_sway.stop();
    }

    void theTrayStartingLateTakesTheIcon()
    {
        auto environment = m_session;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // No browser: opening the dashboard fails, and says so.
        environment.insert(QStringLiteral("BROWSER"), QStringLiteral("tallyglass-no-browser"));
        m_app = launchTrayApp(
            QStringLiteral(TALLYGLASS_APP_PATH), environment, QProcess::ForwardedChannels);
        // With no tray yet, the panel stands in as a window.
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 30000);

        // The bar, with its tray, comes up only after the app settled on the
        // stand-in.
        startInSession(m_waybar, QStringLiteral("waybar"), {});
        QTRY_VERIFY_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(watcherService), 20000);
        QElapsedTimer sinceTray;
        sinceTray.start();
        QTRY_VERIFY_WITH_TIMEOUT(!registeredItem().isEmpty(), 2000);
        qInfo("The icon registered %lld ms after the tray appeared", qint64(sinceTray.elapsed()));
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 5000);
    }

    // A left click on the icon, with a pointer as a mouse moves it: waybar
    // calls Activate.
    void aClickOpensThePanelAndEscapeClosesIt()
    {
        QVERIFY(!registeredItem().isEmpty());
        m_icon = trayIcon();
        QVERIFY(!m_icon.isNull());
        QVERIFY(clickIcon());
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        const auto shots = qEnvironmentVariable("TALLYGLASS_SCREENSHOT_DIR");
        if (!shots.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty()) {
            // The panel has its data once no answer is left to come, and is
            // drawn a moment after it is mapped: once two pictures in a row
            // are alike.
            QTRY_COMPARE_WITH_TIMEOUT(m_fake->stats().value("inFlight").toInt(), 0, 10000);
            QImage previous;
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    auto picture = m_sway.screenshot();
                    const bool settled = !picture.isNull() && picture == previous;
                    previous = std::move(picture);
                    return settled;
                }(),
                10000);
            const auto file = shots + QStringLiteral("/panel-sway.png");
            m_sway.screenshot().save(file);
            qInfo("%s", qPrintable(file));
        }
        QVERIFY(closeWithEscape());
    }

    // The menu waybar shows on a right click, its entries clicked with the
    // pointer: waybar sends the clicks with EventGroup.
    void theMenusEntriesAct()
    {
        const int before = m_fake->stats().value("requests").toInt();
        QVERIFY(clickMenuLabel(1)); // Refresh
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->stats().value("requests").toInt() > before, 10000);

        // Shown from the menu, it has the keyboard as it maps.
        QVERIFY(clickMenuLabel(0)); // Show Usage
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        QVERIFY(closeWithEscape());
        QVERIFY(clickMenuLabel(0));
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        // A click on the icon closes it again.
        QVERIFY(clickIcon());
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 10000);

        QVERIFY(clickMenuLabel(2)); // Settings…
        // The desktop's name once in the title, as the desktop adds it.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_sway.windowShown(QStringLiteral("Settings — Tallyglass")), 10000);
    }

    void notificationsReachTheNotificationServer()
    {
        // The scene's KV writes stand past the default alert threshold.
        QTRY_VERIFY_WITH_TIMEOUT(notificationHistory().contains("KV writes at 91%"), 10000);
        QVERIFY(clickMenuEntry(QStringLiteral("Open the Cloudflare dashboard")));
        QTRY_VERIFY_WITH_TIMEOUT(
            notificationHistory().contains("Couldn't open the Cloudflare dashboard"), 10000);
    }

    // The bar at the top and at the bottom, at scale 1 (1280x800) and 2
    // (640x400 logical). Wayland tells the app nothing of the bar: the
    // layer shell keeps the panel clear of it, in the corner by the tray,
    // with the keyboard from the moment it maps; without it the panel the
    // compositor centres must clear the bar anyway.
    void thePanelClearsTheBarBesideTheTray_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("scale");
        for (const char *position : { "top", "bottom" }) {
            for (int scale : { 1, 2 })
                QTest::addRow("%s bar, scale %d", position, scale)
                    << QString::fromLatin1(position) << scale;
        }
    }

    void thePanelClearsTheBarBesideTheTray()
    {
        QFETCH(QString, position);
        QFETCH(int, scale);
        // The settings window, open since the menu opened it, goes first.
        m_sway.message(
            { QStringLiteral("[title=\"Settings — Tallyglass\"]"), QStringLiteral("kill") });
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_sway.windowShown(QStringLiteral("Settings — Tallyglass")), 10000);
        QVERIFY(setUpBar(position, scale));
        run(QStringLiteral("dunstctl"), { QStringLiteral("close-all") });

        QVERIFY(clickIcon());
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        // Where it is drawn, once it stays put.
        QRect panel, previous;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                panel = shownPanel();
                return panel.isValid() && std::exchange(previous, panel) == panel;
            }(),
            10000);
        const auto where = QStringLiteral("%1,%2 %3x%4 by the icon at %5,%6 (logical)")
                               .arg(panel.x())
                               .arg(panel.y())
                               .arg(panel.width())
                               .arg(panel.height())
                               .arg(m_icon.x() / scale)
                               .arg(m_icon.y() / scale);
        qInfo("The panel at %s", qPrintable(where));
        const QRect screen(0, 0, 1280 / scale, 800 / scale);
        QVERIFY2(screen.contains(panel) && !panel.intersects(m_bar), qPrintable(where));
#ifndef TALLYGLASS_LAYER_SHELL
        QVERIFY(closeWithEscape());
        QSKIP("The app was built without LayerShellQt (Debian 12 has it for Qt 5 only): the "
              "compositor centres the panel, not by the tray");
#else
        // In the corner by the tray: at the bar's edge, 8 px from it, and
        // across the icon.
        const int gap = position == QLatin1String("top") ? panel.top() - m_bar.bottom() - 1
                                                         : m_bar.top() - panel.bottom() - 1;
        QVERIFY2(gap >= 0 && gap <= 8 + 1, qPrintable(where));
        QVERIFY2(panel.left() <= m_icon.x() / scale && m_icon.x() / scale <= panel.right() + 8 + 1,
            qPrintable(where));

        // The keyboard is the panel's from the start: one Escape closes it.
        run(QStringLiteral("wtype"), { QStringLiteral("-k"), QStringLiteral("Escape") });
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 3000);
        // So does a click on the icon, as it opened it.
        QVERIFY(clickIcon());
        QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 10000);
        QVERIFY(clickIconAside(scale));
        QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 3000);
#endif
    }
};

QTEST_GUILESS_MAIN(SwaySessionTest)
#include "tst_swaysession.moc"
