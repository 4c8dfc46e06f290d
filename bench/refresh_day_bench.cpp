// tallyglass-bench-refresh-day: the queries a desktop sends Cloudflare over a
// scaled day, on an injected clock, against the local fake.
//
// The programs of one desktop, each as the refresh calls it makes: the app
// (a pass every 15 minutes with a minimum age of 840 s, one after a wake with
// 300 s, and its own wait after a rate limit), a widget host with three
// widgets (each reloading every 15 minutes, minimum age 840 s) and two
// status-bar modules polling every 60 s (`status --waybar`, minimum age 840 s),
// one for the connected account and one for a second account given for the
// run. Simulated: two hours, minute by minute; the start, a wake at minute
// 60, and Cloudflare's rate limit (429, Retry-After 300) for minutes 97 to 102, where a refresh
// falls due. The calls of one minute run at once, as the programs would.
//
// Prints the queries sent per five-minute window, their peak and mean, and
// what was sent while the rate limit held. Run by hand:
// tallyglass-bench-refresh-day.

#include "AccountStore.h"
#include "AwaitAll.h"
#include "FakeCloudflare.h"
#include "Storage.h"
#include "TestClock.h"
#include "UsageRefresher.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace Tallyglass;
using Tallyglass::Test::FakeCloudflare;

namespace {

const QString accountA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString accountB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
constexpr int minutes = 120;
constexpr int wakeAt = 60;
constexpr int limitedFrom = 97;
constexpr int limitedUntil = 103;

struct Desktop
{
    QDateTime start = Test::utc("2025-03-14T06:00:00");
    int minute = 0;
    double appWaitUntil = -1; // the app's own wait, in minutes
    Network *network = nullptr; // shared by the simulated programs

    QDateTime now() const { return start.addSecs(qint64(minute) * 60); }
};

QCoro::Task<bool> call(
    Desktop *desktop, double minimumAge, std::optional<UsageSettings> settings, bool isApp)
{
    UsageRefresher::Options options;
    options.network = desktop->network;
    const auto now = desktop->now();
    options.clock = [now] { return now; };
    options.settings = std::move(settings);
    const auto result
        = co_await UsageRefresher::refresh(Storage::fromEnvironment(), minimumAge, options);
    if (isApp && result.rateLimitWait)
        desktop->appWaitUntil = desktop->minute + *result.rateLimitWait / 60.0;
    co_return result.fetched;
}

UsageSettings secondAccount()
{
    UsageSettings settings;
    settings.accountID = accountB;
    settings.apiToken = QStringLiteral("second-account-token");
    return settings;
}

// The refresh calls of one minute.
std::vector<QCoro::Task<bool>> callsAt(Desktop &desktop)
{
    std::vector<QCoro::Task<bool>> calls;
    const int minute = desktop.minute;
    const bool pass = minute % 15 == 0;
    if ((pass || minute == wakeAt) && minute >= desktop.appWaitUntil)
        calls.push_back(call(&desktop, minute == wakeAt ? 300 : 840, std::nullopt, true));
    if (pass) {
        for (int widget = 0; widget < 3; ++widget)
            calls.push_back(call(&desktop, 840, std::nullopt, false));
    }
    calls.push_back(call(&desktop, 840, std::nullopt, false));
    calls.push_back(call(&desktop, 840, secondAccount(), false));
    return calls;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QString error;
    auto fake = FakeCloudflare::start(
        error, scratch.filePath(QStringLiteral("res")), QStringLiteral("dev.tallyglass.bench"));
    if (!fake) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    UsageSettings settings;
    settings.accountID = accountA;
    settings.apiToken = QStringLiteral("first-account-token");
    if (QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)))
        return 1;

    FakeCloudflare::Answer limited = FakeCloudflare::Answer::withStatus(429);
    limited.headers.append({ QStringLiteral("Retry-After"), QStringLiteral("300") });
    Network network;
    Desktop desktop;
    desktop.network = &network;
    std::map<int, qsizetype> perWindow;
    qsizetype sent = 0;
    for (desktop.minute = 0; desktop.minute < minutes; ++desktop.minute) {
        if (desktop.minute == limitedFrom)
            fake->answerGraphQL({}, limited);
        if (desktop.minute == limitedUntil)
            fake->setScript(QJsonObject());
        QCoro::waitFor(awaitAll(callsAt(desktop)));
        const auto total = fake->requests().size();
        perWindow[desktop.minute / 5] += total - sent;
        sent = total;
    }
    // Each account's first refresh into the limit meets it; every other
    // request answered 429 is one the wait should have stopped.
    const auto record = fake->requests();
    // The start fetches each of the two accounts once.
    const auto perRefresh = perWindow[0] / 2;
    const auto limitedAnswers = std::count_if(record.cbegin(), record.cend(),
        [](const FakeCloudflare::Request &request) { return request.status == 429; });
    qsizetype peak = 0;
    std::printf("queries per five-minute window (start, wake at %d min, 429 at %d-%d min):\n",
        wakeAt, limitedFrom, limitedUntil - 1);
    for (const auto &[window, count] : perWindow) {
        std::printf("  %3d-%3d min %4lld\n", window * 5, window * 5 + 4, qlonglong(count));
        peak = std::max(peak, count);
    }
    std::printf("peak %lld, mean %.1f per five minutes; %lld in all; %lld answered 429 (a "
                "refresh's %lld for each of the 2 accounts: %lld sent into the wait)\n",
        qlonglong(peak), double(sent) / double(perWindow.size()), qlonglong(sent),
        qlonglong(limitedAnswers), qlonglong(perRefresh),
        qlonglong(limitedAnswers - 2 * perRefresh));
    return 0;
}
