// tallyglass-bench-widgets: resident memory of tallyglass-widgets with one
// widget of each size placed (small, medium, large) and showing a reading,
// against tallyglass-bench-minimal-quick started the same way in the same run.
//
// Run by hand: tallyglass-bench-widgets [settle seconds, default 10]. It runs
// itself again inside dbus-run-session, in a scratch HOME, on an X server of
// its own (Xvfb), with the local Cloudflare stand-in; nothing of the user's is
// touched.

#include "BenchSupport.h"
#include "FakeCloudflare.h"
#include "ProcessMemory.h"
#include "Storage.h"
#include "TestProcesses.h"
#include "UsageScenes.h"
#include "WidgetPlacements.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace Tallyglass;
using namespace Tallyglass::Test;
using namespace Tallyglass::Bench;

namespace {

bool placeOneOfEachSize()
{
    QList<WidgetPlacement> placements;
    int x = 20;
    for (const auto *size : { "small", "medium", "large" }) {
        placements.append({ QLatin1String(size), QStringLiteral("Tallyglass"), QLatin1String(size),
            QPoint(x, 20) });
        x += 384;
    }
    return WidgetPlacements::save(Storage::fromEnvironment().widgetPlacements, placements);
}

int measure(int settleSeconds)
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
        || !connectScene(Plan::Paid) || !answerReadings(fake, paidPlanMonth())
        || !placeOneOfEachSize()) {
        std::fprintf(stderr, "the Cloudflare stand-in or the placements could not be set up\n");
        return 1;
    }

    auto widgets = launch(QStringLiteral(TALLYGLASS_WIDGETS_PATH), x11Session(display));
    // The widgets show a reading once the first fetch is stored.
    QDeadlineTimer deadline(30000);
    while (fake.requests().isEmpty() && !deadline.hasExpired())
        QTest::qWait(50);
    if (fake.requests().isEmpty()) {
        std::fprintf(stderr, "tallyglass-widgets fetched nothing within 30 s\n");
        return 1;
    }
    auto minimal = launch(QStringLiteral(TALLYGLASS_MINIMAL_QUICK_PATH), x11Session(display));
    QTest::qWait(settleSeconds * 1000);
    const auto widgetsRss = memoryKiB(widgets->processId(), "VmRSS:");
    const auto minimalRss = memoryKiB(minimal->processId(), "VmRSS:");
    stop(*widgets);
    stop(*minimal);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    if (widgetsRss < 0 || minimalRss < 0) {
        std::fprintf(stderr, "a program ended before it was measured\n");
        return 1;
    }

    std::printf("tallyglass-widgets (a small, a medium and a large widget) against a minimal "
                "Qt Quick window\n");
    std::printf("  resident memory, minimal                   %7.1f MiB\n", minimalRss / 1024.0);
    std::printf("  resident memory, tallyglass-widgets        %7.1f MiB   ratio %.2f\n",
        widgetsRss / 1024.0, double(widgetsRss) / double(minimalRss));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int settleSeconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    if (inScratchSession())
        return measure(settleSeconds);
    return rerunScratched({ QString::number(settleSeconds) });
}
