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

#include "FakeCloudflare.h"
#include "StatusNotifierWatcher.h"
#include "UsageScenes.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

QProcessEnvironment displayEnvironment(const QString &display)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

std::unique_ptr<QProcess> launch(const QString &program, const QString &display)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(displayEnvironment(display));
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, {});
    return process;
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
}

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

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const auto &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User plus system CPU time of the process so far, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const auto text = stat.readAll();
    // Fields after the command name, which ends with the last ')'.
    const auto fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(fields.value(11).toLongLong() + fields.value(12).toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int measure(int idleSeconds, int starts)
{
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    if (!xvfb.waitForStarted(5000) || !xvfb.waitForReadyRead(10000)) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    const auto display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine().trimmed());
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
    const auto appRss = residentKiB(appPid);
    const auto minimalRss = residentKiB(minimalPid);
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
    if (qEnvironmentVariableIsSet("TALLYGLASS_BENCH_INNER"))
        return measure(idleSeconds, starts);

    QTemporaryDir scratch;
    for (const auto *sub : { "home", "config", "data", "cache", "runtime" })
        QDir(scratch.path()).mkpath(QLatin1String(sub));
    QFile::setPermissions(scratch.path() + QStringLiteral("/runtime"),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch.path() + QStringLiteral("/home"));
    for (const auto &[name, sub] :
        { std::pair { "XDG_CONFIG_HOME", "config" }, std::pair { "XDG_DATA_HOME", "data" },
            std::pair { "XDG_CACHE_HOME", "cache" }, std::pair { "XDG_RUNTIME_DIR", "runtime" } })
        environment.insert(QLatin1String(name), scratch.path() + u'/' + QLatin1String(sub));
    environment.insert(QStringLiteral("TALLYGLASS_BENCH_INNER"), QStringLiteral("1"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess inner;
    inner.setProcessEnvironment(environment);
    inner.setProcessChannelMode(QProcess::ForwardedChannels);
    inner.start(QStringLiteral("dbus-run-session"),
        { QStringLiteral("--config-file=" TALLYGLASS_DBUS_CONFIG), QStringLiteral("--"),
            QCoreApplication::applicationFilePath(), QString::number(idleSeconds),
            QString::number(starts) });
    if (!inner.waitForFinished(-1))
        return 1;
    return inner.exitCode();
}
