#include "FakeCloudflare.h"
#include "HeadlessGnomeShell.h"
#include "ProcessMemory.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
constexpr int starts = 20;
constexpr int openings = 20;
const QString settingsTitle = QStringLiteral("Settings");

// A string as a script's literal.
QString literal(const QString &text)
{
    const auto array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array) + QStringLiteral("[0]");
}

QRectF rectOf(const QString &json)
{
    const auto box = QJsonDocument::fromJson(json.toUtf8()).array();
    return box.size() == 4 ? QRectF(box.at(0).toDouble(), box.at(1).toDouble(),
               box.at(2).toDouble(), box.at(3).toDouble())
                           : QRectF();
}

} // namespace

// The tray app in GNOME Shell with the AppIndicator extension, the host most
// Linux desktops show its icon in: the icon clicked with the shell's own
// virtual pointer, so that the extension's calls are what is tested.
class GnomeSessionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCloudflare> m_fake;
    QTemporaryDir m_scratch;
    HeadlessGnomeShell m_shell;
    std::unique_ptr<QProcess> m_app;
    QProcessEnvironment m_session;

    void startApp()
    {
        m_app = launchTrayApp(
            QStringLiteral(TALLYGLASS_APP_PATH), m_session, QProcess::ForwardedChannels);
        QVERIFY(m_app->waitForStarted(10000));
    }

    // The app's item as the watcher lists it ("name@path" or "name/path");
    // empty while it has none.
    QString registeredItem() const
    {
        auto call = QDBusMessage::createMethodCall(watcherService,
            QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << watcherService << QStringLiteral("RegisteredStatusNotifierItems");
        const auto reply = m_shell.bus().call(call, QDBus::Block, 5000);
        const auto items
            = reply.arguments().value(0).value<QDBusVariant>().variant().toStringList();
        for (const auto &item : items) {
            if (m_app
                && m_shell.bus().interface()->servicePid(serviceOf(item)).value()
                    == uint(m_app->processId()))
                return item;
        }
        return {};
    }

    static QString serviceOf(const QString &item)
    {
        return item.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('/'), 0, 0);
    }

    // The extension's button for the item, in a script.
    static QString indicator(const QString &item)
    {
        return QStringLiteral("Main.panel.statusArea['appindicator-' + %1]").arg(literal(item));
    }

    // Whether the extension shows the item's icon on the top bar.
    bool iconShown(const QString &item) const
    {
        return !item.isEmpty()
            && m_shell.holds(
                QStringLiteral("(b => !!b && b.visible && b.mapped)(%1)").arg(indicator(item)));
    }

    QRectF boxOf(const QString &actor) const
    {
        return rectOf(m_shell.evaluate(QStringLiteral(R"((a => {
                const [x, y] = a.get_transformed_position();
                const [width, height] = a.get_transformed_size();
                return [x, y, width, height];
            })(%1))")
                                           .arg(actor)));
    }

    bool menuOpen(const QString &item) const
    {
        return m_shell.holds(indicator(item) + QStringLiteral(".menu.isOpen"));
    }

    // The texts shown in the item's button on the bar, besides its icon.
    QString labelBeside(const QString &item) const
    {
        const auto script = QStringLiteral(R"((b => {
                const texts = [];
                const walk = a => {
                    if (a instanceof imports.gi.St.Label && a.mapped)
                        texts.push(a.text);
                    a.get_children().forEach(walk);
                };
                walk(b);
                return texts.join(' ');
            })(%1))")
                                .arg(indicator(item));
        return QJsonDocument::fromJson(QByteArray("[") + m_shell.evaluate(script).toUtf8() + "]")
            .array()
            .at(0)
            .toString();
    }

    // Open, and done fading in: its entries take clicks.
    bool menuSettled(const QString &item) const
    {
        return m_shell.holds(QStringLiteral("(m => m.isOpen && m.actor.opacity === 255 && "
                                            "!m.actor.get_transition('opacity'))(%1.menu)")
                                 .arg(indicator(item)));
    }

    bool windowShown(const QString &title) const
    {
        const auto titles = QJsonDocument::fromJson(
            m_shell
                .evaluate(QStringLiteral(
                    "global.get_window_actors().map(a => a.meta_window.get_title())"))
                .toUtf8())
                                .array();
        return titles.contains(title);
    }

    // The GL stack's libraries the app has mapped (Mesa, LLVM).
    QByteArrayList glLibraries() const
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(m_app->processId()));
        if (!maps.open(QIODevice::ReadOnly))
            return { "(no memory map)" };
        QByteArrayList loaded;
        for (const auto &line : maps.readAll().split('\n')) {
            const auto library = line.mid(line.lastIndexOf('/') + 1);
            if ((library.startsWith("libEGL_mesa") || library.startsWith("libLLVM")
                    || library.endsWith("_dri.so"))
                && !loaded.contains(library))
                loaded << library;
        }
        return loaded;
    }

    // The frame of the shown window whose title starts with title, in the
    // shell's coordinates; invalid while there is none.
    QRectF frameOf(const QString &title) const
    {
        return rectOf(m_shell.evaluate(QStringLiteral(R"((t => {
                const a = global.get_window_actors().find(
                    a => (a.meta_window.get_title() || '').startsWith(t));
                if (!a)
                    return [];
                const r = a.meta_window.get_frame_rect();
                return [r.x, r.y, r.width, r.height];
            })(%1))")
                                           .arg(literal(title))));
    }

    bool windowFocused(const QString &title) const
    {
        return m_shell.holds(
            QStringLiteral("global.get_window_actors().some(a => a.meta_window.has_focus() && "
                           "(a.meta_window.get_title() || '').startsWith(%1))")
                .arg(literal(title)));
    }

    // The pointer pressed at from and moved by offset, held down.
    bool pressAndMove(QPointF from, QPointF offset) const
    {
        return m_shell.holds(QStringLiteral(R"(
            const { Clutter, GLib } = imports.gi;
            if (!global._tallyglassPointer)
                global._tallyglassPointer = Clutter.get_default_backend().get_default_seat()
                    .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
            const pointer = global._tallyglassPointer;
            pointer.notify_absolute_motion(GLib.get_monotonic_time(), %1, %2);
            pointer.notify_button(GLib.get_monotonic_time(), 1, Clutter.ButtonState.PRESSED);
            for (let step = 1; step <= 4; ++step)
                pointer.notify_absolute_motion(GLib.get_monotonic_time(),
                    %1 + step * %3 / 4, %2 + step * %4 / 4);
            true)")
                                 .arg(from.x())
                                 .arg(from.y())
                                 .arg(offset.x())
                                 .arg(offset.y()));
    }

    // The held pointer moved to to, and released there when release.
    bool movePointer(QPointF to, bool release) const
    {
        return m_shell.holds(QStringLiteral(R"(
            const { GLib, Clutter } = imports.gi;
            const pointer = global._tallyglassPointer;
            pointer.notify_absolute_motion(GLib.get_monotonic_time(), %1, %2);
            if (%3)
                pointer.notify_button(GLib.get_monotonic_time(), 1, Clutter.ButtonState.RELEASED);
            true)")
                                 .arg(to.x())
                                 .arg(to.y())
                                 .arg(release ? QStringLiteral("true") : QStringLiteral("false")));
    }

    // Whether a click at at reaches the window whose title starts with
    // title, not the shell's banners or another window over it.
    bool windowUnder(QPointF at, const QString &title) const
    {
        return m_shell.holds(QStringLiteral(R"((t => {
                let a = global.stage.get_actor_at_pos(imports.gi.Clutter.PickMode.REACTIVE, %1, %2);
                while (a && !a.meta_window)
                    a = a.get_parent();
                return !!a && (a.meta_window.get_title() || '').startsWith(t);
            })(%3))")
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(literal(title)));
    }

    // No grab of the shell's holds the pointer: a click reaches the window
    // under it.
    bool pointerFree() const
    {
        return m_shell.holds(QStringLiteral("global.stage.get_grab_actor() === null"));
    }

    // The settings window opened from the menu's entry, shown, focused and
    // grown to its content, in frame.
    void openSettings(QRectF &frame)
    {
        const auto item = registeredItem();
        QRectF icon;
        QTRY_VERIFY_WITH_TIMEOUT((icon = boxOf(indicator(item))).isValid(), 5000);
        QVERIFY(m_shell.click(icon.center()));
        QTRY_VERIFY_WITH_TIMEOUT(menuSettled(item), 5000);
        const auto settings = indicator(item)
            + QStringLiteral(".menu._getMenuItems().find(i => i.label && i.label.text === %1)")
                  .arg(literal(QStringLiteral("Settings…")));
        QRectF entry, previous;
        QTRY_VERIFY_WITH_TIMEOUT(
            (previous = std::exchange(entry, boxOf(settings))).isValid() && entry == previous,
            5000);
        QVERIFY(m_shell.click(entry.center()));
        QRectF shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = std::exchange(frame, frameOf(settingsTitle))).isValid()
                && frame == shown && windowFocused(settingsTitle),
            10000);
    }

    // The settings window closed from its title bar's close button, at the
    // bar's right end.
    void closeSettings(const QRectF &frame)
    {
        QVERIFY(m_shell.click(QPointF(frame.right() - 19, frame.top() + 16)));
        QTRY_VERIFY_WITH_TIMEOUT(!frameOf(settingsTitle).isValid(), 10000);
    }

    // The settings window, whose frame is frame, dragged from grip by offset
    // with the pointer, and let go once it followed.
    void drag(QPointF grip, QPointF offset, const QRectF &frame)
    {
        QVERIFY(windowUnder(grip, settingsTitle));
        QVERIFY(pressAndMove(grip, offset / 2));
        // Mutter follows the pointer once the app asked it to, after the press.
        QTRY_VERIFY_WITH_TIMEOUT(
            movePointer(grip + offset, false) && frameOf(settingsTitle) != frame, 5000);
        QVERIFY(movePointer(grip + offset, true));
        // Mutter 48 lets the pointer go a moment after the release; a click
        // before then reaches no window.
        QTRY_VERIFY_WITH_TIMEOUT(pointerFree(), 5000);
    }

    bool activate(const QString &item)
    {
        auto call
            = QDBusMessage::createMethodCall(serviceOf(item), QStringLiteral("/StatusNotifierItem"),
                QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        call << 1182 << 16;
        return m_shell.bus().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const auto missing = HeadlessGnomeShell::missingParts();
        if (!missing.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("GNOME Shell's session is not installed (missing: ")
                + missing + QStringLiteral("): scripts/install-deps.sh --test installs it")));
        }
        QString error;
        m_fake = FakeCloudflare::start(error, m_scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"));
        QVERIFY2(m_fake, qPrintable(error));
        QVERIFY(connectScene(Plan::Free));
        QVERIFY(answerReadings(*m_fake, freePlanDay()));
        QVERIFY2(m_shell.start(), qPrintable(m_shell.errorString()));

        m_session = m_shell.environment();
        m_session.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    }

    void cleanupTestCase()
    {
        if (m_app)
            stop(*m_app);
        m_shell.stop();
    }

    // The first start's alerts: the scene's KV writes stand past the
    // default alert threshold.
    void notificationsReachTheShell()
    {
        startApp();
        QTRY_VERIFY_WITH_TIMEOUT(m_shell.notifications()
                                     .join(QLatin1Char('\n'))
                                     .contains(QStringLiteral("KV writes at 91%")),
            30000);
    }

    // The extension looks the item up as it registers: each start shows the
    // icon, however the two race.
    void everyStartShowsTheIcon()
    {
        int shown = 0;
        QElapsedTimer timer;
        stop(*m_app);
        for (int start = 1; start <= starts; ++start) {
            timer.start();
            startApp();
            QString item;
            if (QTest::qWaitFor(
                    [&] {
                        return iconShown(item = registeredItem())
                            || m_app->state() != QProcess::Running;
                    },
                    20000)
                && iconShown(item)) {
                ++shown;
                qInfo("start %d: the icon shown after %lld ms", start, qint64(timer.elapsed()));
            } else {
                qWarning("start %d: no icon (the watcher lists %s)", start,
                    item.isEmpty() ? "no item of the app" : qPrintable(item));
            }
            if (start == starts)
                break;
            stop(*m_app);
            QTRY_VERIFY_WITH_TIMEOUT(!iconShown(item), 10000);
        }
        qInfo("The icon was shown in %d of %d starts", shown, starts);
        QCOMPARE(shown, starts);
    }

    // The extension draws the item's label beside its icon, in the bar's
    // font: the fullest metric's percentage. With TALLYGLASS_SCREENSHOT_DIR
    // set, the bar's right end is pictured there (gnome-top-bar.png).
    void theBarShowsTheFigureBesideTheIcon()
    {
        const auto item = registeredItem();
        QVERIFY(iconShown(item));
        QTRY_COMPARE_WITH_TIMEOUT(labelBeside(item), QStringLiteral("91%"), 10000);
        const auto shots = qEnvironmentVariable("TALLYGLASS_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        const int height = m_shell.evaluate(QStringLiteral("Main.panel.height")).toInt();
        const int width
            = m_shell.evaluate(QStringLiteral("Main.layoutManager.primaryMonitor.width")).toInt();
        const QRect area(width - 360, 0, 360, height);
        QVERIFY(area.isValid());
        // Drawn once two pictures in a row are alike.
        QImage picture, previous;
        QTRY_VERIFY_WITH_TIMEOUT(
            (previous = std::exchange(picture, m_shell.screenshot(area))).size() == area.size()
                && picture == previous,
            10000);
        const auto file = shots + QStringLiteral("/gnome-top-bar.png");
        QVERIFY(picture.save(file));
        qInfo("%s", qPrintable(file));
    }

    // The extension opens the menu on a single click, and the panel is its
    // first entry.
    void aClickOpensTheMenuAndItsFirstEntryThePanel()
    {
        const auto item = registeredItem();
        QVERIFY(iconShown(item));
        // Placed on the bar a moment after it is shown.
        QRectF icon;
        QTRY_VERIFY_WITH_TIMEOUT((icon = boxOf(indicator(item))).isValid(), 5000);
        // The extension reads the menu's layout once the icon is up.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_shell.evaluate(indicator(item) + QStringLiteral(".menu.numMenuItems")).toInt() > 0,
            5000);
        QVERIFY(m_shell.click(icon.center()));
        QTRY_VERIFY_WITH_TIMEOUT(menuSettled(item), 5000);

        const auto first = indicator(item) + QStringLiteral(".menu._getMenuItems()[0]");
        QCOMPARE(m_shell.evaluate(first + QStringLiteral(".label.text")),
            QStringLiteral("\"Show Usage\""));
        // Where the menu stands once it has slid into place.
        QRectF entry, previous;
        QTRY_VERIFY_WITH_TIMEOUT(
            (previous = std::exchange(entry, boxOf(first))).isValid() && entry == previous, 5000);
        QVERIFY(m_shell.click(entry.center()));
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Tallyglass")), 10000);
        QVERIFY(!menuOpen(item));
        QVERIFY(activate(item));
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown(QStringLiteral("Tallyglass")), 10000);
    }

    // The panel is frameless and drawn in software: nothing of it needs the
    // GL stack (Mesa and LLVM, some 50 MB).
    void theFramelessPanelLoadsNoGl()
    {
        const auto item = registeredItem();
        QVERIFY(!item.isEmpty());
        QVERIFY(activate(item));
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Tallyglass")), 10000);
        qInfo("Resident memory after the first panel: %.1f MiB",
            double(memoryKiB(m_app->processId(), "VmRSS:")) / 1024.0);
        const auto loaded = glLibraries();
        QVERIFY(activate(item));
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown(QStringLiteral("Tallyglass")), 10000);
        QVERIFY2(loaded.isEmpty(), loaded.join(", ").constData());
    }

    // Mutter draws no title bars and Qt's would load the GL stack: the
    // settings window, opened from the menu, draws its own, which moves the
    // window when dragged and closes it from its close button.
    void theSettingsWindowMovesAndClosesByItsOwnTitleBar()
    {
        QRectF frame;
        openSettings(frame);
        if (QTest::currentTestFailed())
            return;

        // Dragged by its title bar's left end, down the screen.
        const QPointF offset(-30, 160);
        drag(QPointF(frame.left() + 40, frame.top() + 12), offset, frame);
        if (QTest::currentTestFailed())
            return;
        QRectF moved;
        QTRY_COMPARE_WITH_TIMEOUT(moved = frameOf(settingsTitle), frame.translated(offset), 5000);

        closeSettings(moved);
        const auto loaded = glLibraries();
        QVERIFY2(loaded.isEmpty(), loaded.join(", ").constData());
    }

    void theSettingsWindowResizesByItsEdges_data()
    {
        QTest::addColumn<Qt::Edge>("edge");
        QTest::addColumn<qreal>("offset");
        // Its width is fixed, its height at least 560 of the some 700 it
        // opens with (the screen's room).
        QTest::newRow("top edge down") << Qt::TopEdge << 50.0;
        QTest::newRow("bottom edge up") << Qt::BottomEdge << -50.0;
    }

    // The window's own grips resize it where its height may change: the
    // dragged edge follows the pointer, the other stays.
    void theSettingsWindowResizesByItsEdges()
    {
        QFETCH(Qt::Edge, edge);
        QFETCH(qreal, offset);
        QRectF frame;
        openSettings(frame);
        if (QTest::currentTestFailed())
            return;

        // A grip is 6 px inside the edge; the middle of the top one lies over
        // the title bar.
        auto resized = frame;
        if (edge == Qt::TopEdge) {
            drag(QPointF(frame.center().x(), frame.top() + 3), QPointF(0, offset), frame);
            resized.setTop(frame.top() + offset);
        } else {
            drag(QPointF(frame.center().x(), frame.bottom() - 3), QPointF(0, offset), frame);
            resized.setBottom(frame.bottom() + offset);
        }
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(settingsTitle), resized, 5000);
        closeSettings(resized);
    }

    // Mutter ends clients whose window geometry lies outside their surface
    // one day; it warns of each today.
    void panelOpeningsGiveMutterValidGeometry()
    {
        const auto item = registeredItem();
        QVERIFY(!item.isEmpty());
        for (int opening = 1; opening <= openings; ++opening) {
            QVERIFY(activate(item));
            QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Tallyglass")), 10000);
            QVERIFY(activate(item));
            QTRY_VERIFY_WITH_TIMEOUT(!windowShown(QStringLiteral("Tallyglass")), 10000);
        }
        QByteArrayList warnings;
        for (const auto &line : m_shell.log().split('\n')) {
            if (line.contains("Invalid window geometry"))
                warnings << line;
        }
        QVERIFY2(warnings.isEmpty(), warnings.join('\n').constData());
    }
};

QTEST_GUILESS_MAIN(GnomeSessionTest)
#include "tst_gnomesession.moc"
