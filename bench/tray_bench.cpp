// tallyglass-bench-tray: the tray app at rest, against
// tallyglass-bench-minimal-quick started the same way in the same run.
//   - time from start to the stored snapshot in the tray (the item's tooltip
//     names the fullest metric), median of several starts;
//   - resident memory of both once settled;
//   - CPU time of both over an idle period with the panel closed.
//
// Run by hand: tallyglass-bench-tray [idle seconds, default 600] [starts,
// default 5]. It runs itself again inside dbus-run-session, in a scratch HOME,
// on an X server of its own (Xvfb), with the local Cloudflare stand-in and a
// tray host played on the private bus; nothing of the user's is touched.

#include "BenchSupport.h"
#include "FakeCloudflare.h"
#include "ProcessMemory.h"
#include "StatusNotifierWatcher.h"
#include "TestProcesses.h"
#include "UsageScenes.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Tallyglass;
using namespace Tallyglass::Test;
using namespace Tallyglass::Bench;

namespace {

// Milliseconds from start until the tray item shows a reading; -1 when it
// does not within 30 s.
double startToSnapshot(
    const QString &display, StatusNotifierWatcher &watcher, std::unique_ptr<QProcess> &app)
{
    if (!watcher.start(QDBusConnection::sessionBus()))
        return -1;
    QElapsedTimer timer;
    timer.start();
    app = launch(QStringLiteral(TALLYGLASS_APP_PATH), display);
    while (timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (watcher.itemTooltipTitle().contains(u'%'))
            return double(timer.nsecsElapsed()) / 1e6;
    }
    return -1;
}

int measure(int idleSeconds, int starts)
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
    auto minimal = launch(QStringLiteral(TALLYGLASS_MINIMAL_QUICK_PATH), display);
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
    xvfb.terminate();
    xvfb.waitForFinished(5000);

    std::printf("tallyglass (tray icon shown, panel closed) against a minimal Qt Quick window\n");
    std::printf("  start to the stored snapshot in the tray   %7.0f ms (median of %d starts)\n",
        median(times), starts);
    std::printf("  resident memory, minimal                   %7.1f MiB\n", minimalRss / 1024.0);
    std::printf(
        "  resident memory, tallyglass                %7.1f MiB   ratio %.2f (goal <= 1.3)\n",
        appRss / 1024.0, double(appRss) / double(minimalRss));
    std::printf("  CPU over %d idle seconds, minimal          %7.3f s\n", idleSeconds, minimalIdle);
    std::printf(
        "  CPU over %d idle seconds, tallyglass       %7.3f s   (goal < 0.1 s over 600 s)\n",
        idleSeconds, appIdle);
    std::printf("  requests to Cloudflare while idle               %7d\n", fetches);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 600;
    const int starts = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;
    if (inScratchSession())
        return measure(idleSeconds, starts);

    return rerunScratched({ QString::number(idleSeconds), QString::number(starts) });
}
