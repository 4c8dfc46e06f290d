// tallyglass-bench-tray: the tray app at rest, against
// tallyglass-bench-minimal-quick started the same way in the same run.
//   - time from start to the stored snapshot in the tray (the item's tooltip
//     names the fullest metric), median of several starts;
//   - resident memory of both once settled;
//   - CPU time of both over an idle period with the panel closed.
// On a headless sway with waybar's tray as the host, the app's resident
// memory at rest against tallyglass-bench-minimal-tray's, a bare tray icon
// served the same way, both shown on the bar at once.
// Then the panel, on X11 (Xvfb), on Wayland (a headless sway) and, where
// they are installed, in GNOME Shell (headless, with its AppIndicator
// extension) and in KDE Plasma (KWin's virtual output), in turn:
//   - resident memory idle, after the first opening and after N more
//     openings and closings;
//   - time from the tray's Activate to the panel mapped, first and median;
//   - CPU time per opening and closing.
//
// Run by hand: tallyglass-bench-tray [idle seconds, default 600] [starts,
// default 5] [openings, default 300]. It runs itself again inside
// dbus-run-session, in a scratch HOME, on display servers of its own, with
// the local Cloudflare stand-in and a tray host played on the private bus;
// nothing of the user's is touched.

#include "BenchSupport.h"
#include "FakeCloudflare.h"
#include "HeadlessGnomeShell.h"
#include "HeadlessPlasma.h"
#include "HeadlessSway.h"
#include "ProcessMemory.h"
#include "StatusNotifierWatcher.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace Tallyglass;
using namespace Tallyglass::Test;
using namespace Tallyglass::Bench;

namespace {

// Milliseconds from start until the tray item shows a reading; -1 when it
// does not within 30 s.
double startToSnapshot(const QString &display, StatusNotifierWatcher &watcher,
    std::unique_ptr<QProcess> &app, const QProcessEnvironment &extra = {})
{
    if (!watcher.start(QDBusConnection::sessionBus()))
        return -1;
    QElapsedTimer timer;
    timer.start();
    auto session = x11Session(display);
    session.insert(extra);
    app = launch(QStringLiteral(TALLYGLASS_APP_PATH), session);
    while (timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (watcher.itemTooltipTitle().contains(u'%'))
            return double(timer.nsecsElapsed()) / 1e6;
    }
    return -1;
}

// Windows mapped and unmapped on a display server, as its event stream
// reports them: xev on the X root window, or sway's window events.
class MapEvents
{
public:
    MapEvents(const QString &program, const QStringList &arguments)
    {
        m_stream.start(program, arguments);
        m_stream.waitForStarted(5000);
        QTest::qWait(500); // subscribed
    }
    ~MapEvents() { stop(m_stream); }

    // Waits up to 10 s for the next window mapped (or unmapped); false when
    // none is.
    bool next(bool mapped)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            while (m_stream.canReadLine()) {
                const auto line = m_stream.readLine();
                if (mapped ? isMap(line) : isUnmap(line))
                    return true;
            }
            m_stream.waitForReadyRead(5);
        }
        return false;
    }

private:
    static bool isMap(const QByteArray &line)
    {
        return line.startsWith("MapNotify event") || line.startsWith(R"({ "change": "new")");
    }
    static bool isUnmap(const QByteArray &line)
    {
        return (line.startsWith("UnmapNotify event") && line.contains("synthetic NO"))
            || line.startsWith(R"({ "change": "close")");
    }

    QProcess m_stream;
};

void activate(const StatusNotifierWatcher &watcher)
{
    auto call = QDBusMessage::createMethodCall(watcher.itemService(),
        QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
        QStringLiteral("Activate"));
    call << 0 << 0;
    QDBusConnection::sessionBus().asyncCall(call);
}

double residentMiB(qint64 pid)
{
    return double(memoryKiB(pid, "VmRSS:")) / 1024.0;
}

struct Openings
{
    double idleMiB = 0;
    double firstMiB = 0;
    double afterMiB = 0;
    double firstMs = 0;
    double medianMs = 0;
    double cpuMs = 0;
    // The openings and closings done, of those asked for.
    int toggles = 0;
    // Resident memory after so many openings, a tenth of them apart.
    std::vector<std::pair<int, double>> growth;
};

// Opens and closes the panel of a running app through the tray's Activate
// (activate), count times in all; false when a window does not come or go
// (mapped: waits up to 10 s for the next window mapped, or unmapped).
bool openAndClose(const std::function<void()> &activate, qint64 pid,
    const std::function<bool(bool)> &mapped, int count, Openings &out)
{
    QTest::qWait(3000); // settled after the first reading
    out.idleMiB = residentMiB(pid);
    QElapsedTimer timer;
    const auto toggle = [&](bool open) {
        timer.start();
        activate();
        if (!mapped(open))
            return false;
        ++out.toggles;
        return true;
    };
    if (!toggle(true))
        return false;
    out.firstMs = double(timer.nsecsElapsed()) / 1e6;
    QTest::qWait(1000);
    out.firstMiB = residentMiB(pid);
    if (!toggle(false))
        return false;
    std::vector<double> times;
    const double cpuBefore = cpuSeconds(pid);
    const int step = std::max(1, count / 10);
    for (int i = 1; i < count; ++i) {
        if (!toggle(true))
            return false;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!toggle(false))
            return false;
        if ((i + 1) % step == 0)
            out.growth.emplace_back(i + 1, residentMiB(pid));
    }
    out.cpuMs = (cpuSeconds(pid) - cpuBefore) * 1000 / std::max(1, count - 1);
    out.medianMs = median(times);
    QTest::qWait(2000); // the last panel released
    out.afterMiB = residentMiB(pid);
    return true;
}

// The app started on a display server until its tray item shows a reading,
// then its panel opened and closed; false with a message when that fails.
bool measurePanel(const char *platform, const QString &display, const QProcessEnvironment &extra,
    MapEvents &events, int count, Openings &out)
{
    StatusNotifierWatcher watcher;
    std::unique_ptr<QProcess> app;
    if (startToSnapshot(display, watcher, app, extra) < 0) {
        std::fprintf(stderr, "%s: the tray item showed no reading within 30 s\n", platform);
        return false;
    }
    const bool done = openAndClose([&watcher] { activate(watcher); }, app->processId(),
        [&events](bool open) { return events.next(open); }, count, out);
    if (!done) {
        std::fprintf(stderr, "%s: the panel did not %s within 10 s (after %d openings)%s\n",
            platform, out.toggles % 2 ? "close" : "open", (out.toggles + 1) / 2,
            app->state() == QProcess::Running ? "" : ": the app ended");
    }
    stop(*app);
    watcher.stop();
    return done;
}

// The same in GNOME Shell, whose extension is the tray's watcher and host;
// false with a message when it fails.
bool measureGnomePanel(int count, Openings &out)
{
    HeadlessGnomeShell shell;
    if (!shell.start()) {
        std::fprintf(stderr, "GNOME: %s\n", qPrintable(shell.errorString()));
        return false;
    }
    auto environment = shell.environment();
    environment.insert(QStringLiteral("DISPLAY"), QString());
    auto app = launch(QStringLiteral(TALLYGLASS_APP_PATH), environment);
    const auto service = [&] {
        auto call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.StatusNotifierWatcher"),
            QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << QStringLiteral("org.kde.StatusNotifierWatcher")
             << QStringLiteral("RegisteredStatusNotifierItems");
        const auto items = shell.bus()
                               .call(call, QDBus::Block, 5000)
                               .arguments()
                               .value(0)
                               .value<QDBusVariant>()
                               .variant()
                               .toStringList();
        return items.isEmpty() ? QString() : items.first().section(u'@', 0, 0).section(u'/', 0, 0);
    };
    QString item;
    if (!QTest::qWaitFor([&] { return !(item = service()).isEmpty(); }, 30000)) {
        std::fprintf(stderr, "GNOME: the tray item did not register within 30 s\n");
        stop(*app);
        return false;
    }
    const auto activateItem = [&] {
        auto call = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        call << 0 << 0;
        shell.bus().asyncCall(call);
    };
    const auto mapped = [&](bool open) {
        return QTest::qWaitFor(
            [&] {
                return shell.holds(QStringLiteral("global.get_window_actors().some(a => "
                                                  "a.meta_window.get_title() === 'Tallyglass')"))
                    == open;
            },
            10000);
    };
    const bool done = openAndClose(activateItem, app->processId(), mapped, count, out);
    if (!done)
        std::fprintf(stderr, "GNOME: the panel did not %s within 10 s (after %d openings)\n",
            out.toggles % 2 ? "close" : "open", (out.toggles + 1) / 2);
    stop(*app);
    return done;
}

// The service of the item the process pid registered with the desktop's
// watcher; empty while it has none.
QString registeredItemOf(qint64 pid)
{
    const auto watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    auto call = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << watcher << QStringLiteral("RegisteredStatusNotifierItems");
    auto bus = QDBusConnection::sessionBus();
    const auto items = bus.call(call, QDBus::Block, 5000)
                           .arguments()
                           .value(0)
                           .value<QDBusVariant>()
                           .variant()
                           .toStringList();
    for (const auto &item : items) {
        const auto service = item.section(u'/', 0, 0);
        if (bus.interface()->servicePid(service).value() == uint(pid))
            return service;
    }
    return {};
}

struct RestingMemory
{
    double appMiB = 0;
    double trayMiB = 0;
};

// The app and the bare tray icon on a headless sway, waybar's tray hosting
// both icons; false with a message when either does not show.
bool measureRestOnSway(RestingMemory &out)
{
    HeadlessSway sway;
    if (!sway.start()) {
        std::fprintf(stderr, "sway: %s\n", qPrintable(sway.errorString()));
        return false;
    }
    QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    config.mkpath(QStringLiteral("waybar"));
    QFile bar(config.filePath(QStringLiteral("waybar/config")));
    if (!bar.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || bar.write(R"({ "layer": "top", "position": "top", "height": 30,
                        "modules-right": ["tray"], "tray": { "icon-size": 22 } })")
            <= 0) {
        std::fprintf(stderr, "sway: cannot write waybar's configuration\n");
        return false;
    }
    bar.close();
    auto session = QProcessEnvironment::systemEnvironment();
    session.insert(sway.environment());
    session.insert(QStringLiteral("SWAYSOCK"), sway.ipcSocket());
    session.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
    session.remove(QStringLiteral("QT_QPA_PLATFORM"));
    auto waybar = launch(QStringLiteral("waybar"), session);
    // The tray up first: an app finding none shows its panel as a window.
    if (!QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("org.kde.StatusNotifierWatcher"));
            },
            20000)) {
        std::fprintf(stderr, "sway: waybar's tray did not start within 20 s\n");
        stop(*waybar);
        return false;
    }
    const auto showing = [](const std::unique_ptr<QProcess> &process, bool reading) {
        return QTest::qWaitFor(
            [&] {
                const auto item = registeredItemOf(process->processId());
                return !item.isEmpty()
                    && (!reading
                        || StatusNotifierWatcher::tooltipTitle(QDBusConnection::sessionBus(), item)
                               .contains(u'%'));
            },
            30000);
    };
    session.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    auto app = launch(QStringLiteral(TALLYGLASS_APP_PATH), session);
    auto tray = launch(QStringLiteral(TALLYGLASS_MINIMAL_TRAY_PATH), session);
    const bool shown = showing(app, true) && showing(tray, false);
    if (shown) {
        QTest::qWait(5000); // both settle
        out.appMiB = residentMiB(app->processId());
        out.trayMiB = residentMiB(tray->processId());
    } else {
        std::fprintf(stderr, "sway: %s showed no icon on waybar within 30 s\n",
            registeredItemOf(app->processId()).isEmpty() ? "the app" : "the bare tray icon");
    }
    stop(*tray);
    stop(*app);
    stop(*waybar);
    return shown;
}

// The same in KDE Plasma on Wayland, whose kded is the tray's watcher and
// plasmashell its host; false with a message when it fails.
bool measurePlasmaPanel(int count, Openings &out)
{
    HeadlessPlasma plasma;
    if (!plasma.start()) {
        std::fprintf(stderr, "Plasma: %s\n", qPrintable(plasma.errorString()));
        return false;
    }
    auto environment = plasma.environment();
    environment.insert(QStringLiteral("DISPLAY"), QString());
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    auto app = launch(QStringLiteral(TALLYGLASS_APP_PATH), environment);
    const auto service = [] {
        auto call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.StatusNotifierWatcher"),
            QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << QStringLiteral("org.kde.StatusNotifierWatcher")
             << QStringLiteral("RegisteredStatusNotifierItems");
        const auto items = QDBusConnection::sessionBus()
                               .call(call, QDBus::Block, 5000)
                               .arguments()
                               .value(0)
                               .value<QDBusVariant>()
                               .variant()
                               .toStringList();
        return items.isEmpty() ? QString() : items.first().section(u'/', 0, 0);
    };
    QString item;
    if (!QTest::qWaitFor([&] { return !(item = service()).isEmpty(); }, 30000)) {
        std::fprintf(stderr, "Plasma: the tray item did not register within 30 s\n");
        stop(*app);
        return false;
    }
    // As Plasma's tray calls it, with the pointer's position by the icon.
    const auto activateItem = [&] {
        auto call = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        call << 1116 << 771;
        QDBusConnection::sessionBus().asyncCall(call);
    };
    const auto mapped = [&](bool open) {
        return QTest::qWaitFor(
            [&] { return plasma.windowsOf(app->processId()).isEmpty() != open; }, 10000);
    };
    const bool done = openAndClose(activateItem, app->processId(), mapped, count, out);
    if (!done)
        std::fprintf(stderr, "Plasma: the panel did not %s within 10 s (after %d openings)\n",
            out.toggles % 2 ? "close" : "open", (out.toggles + 1) / 2);
    stop(*app);
    return done;
}

// Plasma's figures on their own: on Debian 13 the panel on sway is a
// layer-shell surface, which sway's window events do not report.
bool measurePlasmaPanels(int count)
{
    const auto missing = HeadlessPlasma::missing();
    if (!missing.isEmpty()) {
        std::printf("\nKDE Plasma not measured (missing: %s)\n", qPrintable(missing));
        return true;
    }
    Openings plasma;
    if (!measurePlasmaPanel(count, plasma))
        return false;
    std::printf("\nthe panel in KDE Plasma (Wayland), opened by the tray's Activate\n");
    std::printf("  %-44s %7.1f  MiB\n", "resident memory, idle", plasma.idleMiB);
    std::printf("  %-44s %7.1f  MiB\n", "resident memory after the first opening", plasma.firstMiB);
    const auto after
        = QByteArray("resident memory after ") + QByteArray::number(count) + " openings";
    std::printf("  %-44s %7.1f  MiB\n", after.constData(), plasma.afterMiB);
    std::printf("  %-44s %7.1f  ms\n", "Activate to the panel mapped, median", plasma.medianMs);
    return true;
}

bool measurePanels(int count)
{
    Openings x11, wayland;
    {
        QProcess xvfb;
        const auto display = startXvfb(xvfb);
        MapEvents events(QStringLiteral("xev"),
            { QStringLiteral("-display"), display, QStringLiteral("-root"),
                QStringLiteral("-event"), QStringLiteral("substructure") });
        const bool done = measurePanel("X11", display, {}, events, count, x11);
        stop(xvfb);
        if (!done)
            return false;
    }
    {
        HeadlessSway sway;
        if (!sway.start()) {
            std::fprintf(stderr, "%s\n", qPrintable(sway.errorString()));
            return false;
        }
        MapEvents events(QStringLiteral("swaymsg"),
            sway.messageArguments(
                { QStringLiteral("-r"), QStringLiteral("-m"), QStringLiteral("-t"),
                    QStringLiteral("subscribe"), QStringLiteral(R"(["window"])") }));
        if (!measurePanel("Wayland", QString(), sway.environment(), events, count, wayland))
            return false;
    }
    Openings gnome;
    const auto missing = HeadlessGnomeShell::missingParts();
    if (missing.isEmpty() && !measureGnomePanel(count, gnome))
        return false;

    std::printf("\nthe panel, opened by the tray's Activate            X11   Wayland   ratio\n");
    const auto row = [](const char *what, double x, double w, const char *unit) {
        std::printf("  %-44s %7.1f %9.1f   %5.2f  %s\n", what, x, w, w / x, unit);
    };
    row("resident memory, idle", x11.idleMiB, wayland.idleMiB, "MiB");
    row("resident memory after the first opening", x11.firstMiB, wayland.firstMiB,
        "MiB (goal: ratio <= 1.2)");
    const auto after
        = QByteArray("resident memory after ") + QByteArray::number(count) + " openings";
    row(after.constData(), x11.afterMiB, wayland.afterMiB, "MiB");
    row("Activate to the panel mapped, first", x11.firstMs, wayland.firstMs, "ms");
    row("Activate to the panel mapped, median", x11.medianMs, wayland.medianMs, "ms");
    row("CPU per opening and closing", x11.cpuMs, wayland.cpuMs, "ms");
    if (missing.isEmpty()) {
        std::printf("\nin GNOME Shell against sway                       sway     GNOME   ratio\n");
        row("resident memory, idle", wayland.idleMiB, gnome.idleMiB, "MiB");
        row("resident memory after the first opening", wayland.firstMiB, gnome.firstMiB,
            "MiB (goal: ratio <= 1.2)");
        row(after.constData(), wayland.afterMiB, gnome.afterMiB, "MiB");
        row("Activate to the panel mapped, median", wayland.medianMs, gnome.medianMs, "ms");
    } else {
        std::printf("\nGNOME Shell not measured (missing: %s)\n", qPrintable(missing));
    }
    // Whether the memory keeps growing or settles: read right after a
    // closing, so the last panel may not be released yet.
    std::printf("\nresident memory after n openings                   X11   Wayland\n");
    for (std::size_t i = 0; i < std::min(x11.growth.size(), wayland.growth.size()); ++i) {
        std::printf("  %-44d %7.1f %9.1f  MiB\n", x11.growth[i].first, x11.growth[i].second,
            wayland.growth[i].second);
    }
    return true;
}

int measure(int idleSeconds, int starts, int openings)
{
    QProcess xvfb;
    const auto display = startXvfb(xvfb);
    if (display.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QTemporaryDir scratch;
    FakeCloudflare fake;
    if (!fake.isRunning()
        || !fake.useResourceFolder(scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QString())
        || !connectScene(Plan::Free) || !answerReadings(fake, freePlanDay())) {
        std::fprintf(stderr, "the Cloudflare stand-in did not start\n");
        return 1;
    }

    StatusNotifierWatcher watcher;
    std::unique_ptr<QProcess> app;
    std::vector<double> times;
    // The first start fetches and stores the snapshot; the others show it.
    for (int i = 0; i <= starts; ++i) {
        const double ms = startToSnapshot(display, watcher, app);
        if (ms < 0) {
            std::fprintf(stderr, "the tray item showed no reading within 30 s (%d requests)\n",
                int(fake.requests().size()));
            return 1;
        }
        if (i > 0)
            times.push_back(ms);
        if (i < starts) {
            stop(*app);
            watcher.stop(); // the next start registers anew
        }
    }
    const int fetchesBefore = int(fake.requests().size());
    auto minimal = launch(QStringLiteral(TALLYGLASS_MINIMAL_QUICK_PATH), x11Session(display));
    QTest::qWait(5000); // both settle
    const auto appPid = app->processId();
    const auto minimalPid = minimal->processId();
    const double appCpu = cpuSeconds(appPid);
    const double minimalCpu = cpuSeconds(minimalPid);
    QTest::qWait(idleSeconds * 1000);
    const double appIdle = cpuSeconds(appPid) - appCpu;
    const double minimalIdle = cpuSeconds(minimalPid) - minimalCpu;
    const auto appRss = memoryKiB(appPid, "VmRSS:");
    const auto minimalRss = memoryKiB(minimalPid, "VmRSS:");
    const int fetches = int(fake.requests().size()) - fetchesBefore;
    stop(*app);
    stop(*minimal);
    watcher.stop();
    xvfb.terminate();
    xvfb.waitForFinished(5000);

    std::printf("tallyglass (tray icon shown, panel closed) against a minimal Qt Quick window\n");
    std::printf("  start to the stored snapshot in the tray   %7.0f ms (median of %d starts)\n",
        median(times), starts);
    std::printf("  resident memory, minimal                   %7.1f MiB\n", minimalRss / 1024.0);
    std::printf("  resident memory, tallyglass                %7.1f MiB   ratio %.2f\n",
        appRss / 1024.0, double(appRss) / double(minimalRss));
    std::printf("  CPU over %d idle seconds, minimal          %7.3f s\n", idleSeconds, minimalIdle);
    std::printf(
        "  CPU over %d idle seconds, tallyglass       %7.3f s   (goal < 0.1 s over 600 s)\n",
        idleSeconds, appIdle);
    std::printf("  requests to Cloudflare while idle               %7d\n", fetches);
    RestingMemory rest;
    if (!measureRestOnSway(rest))
        return 1;
    std::printf("\nat rest on sway, both icons on waybar's tray, panel closed\n");
    std::printf("  resident memory, bare tray icon            %7.1f MiB\n", rest.trayMiB);
    std::printf(
        "  resident memory, tallyglass                %7.1f MiB   ratio %.2f (goal <= 1.3)\n",
        rest.appMiB, rest.appMiB / rest.trayMiB);
    const bool plasma = measurePlasmaPanels(openings);
    return measurePanels(openings) && plasma ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 600;
    const int starts = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;
    const int openings = argc > 3 ? std::max(2, QByteArray(argv[3]).toInt()) : 300;
    if (inScratchSession())
        return measure(idleSeconds, starts, openings);

    return rerunScratched(
        { QString::number(idleSeconds), QString::number(starts), QString::number(openings) });
}
