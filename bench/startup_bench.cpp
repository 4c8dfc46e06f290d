// tallyglass-bench-startup: how long `tallyglass-cli status` takes to answer
// from a fresh stored snapshot, against tallyglass-bench-minimal reading and
// parsing the same settings file, with tokens in the plain file and in the
// keyring (a gnome-keyring-daemon of its own on a private session bus).
//
// Run by hand: tallyglass-bench-startup [runs]. TALLYGLASS_BENCH_PROGRAMS
// names other folders holding a tallyglass-cli (a release build's bin/),
// separated by colons, to time instead of this build's: several builds compare
// in one run. It runs itself again inside
// dbus-run-session, in a scratch HOME, so nothing of the user's is touched.
// The programs take turns, so that load from elsewhere on the machine
// weighs on all alike. Prints medians in milliseconds and the ratios.

#include "AccountStore.h"
#include "BenchSupport.h"
#include "Catalog.h"
#include "KeyringDaemon.h"
#include "PriceList.h"
#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <qcorotask.h>
#include <vector>

using namespace Tallyglass;

namespace {

const auto accountID = QStringLiteral("0123456789abcdef0123456789abcdef");

struct Mode
{
    const char *name;
    QString keychainGroup;
    QString resourceDir;
    QString suiteFile;
};

bool writeInfo(const QString &folder, const QString &keychainGroup)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile::copy(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"),
        folder + QStringLiteral("/Limits.json"));
    QFile info(folder + QStringLiteral("/Info.json"));
    if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QJsonObject values { { "CFUAppGroup", QStringLiteral("bench.") + keychainGroup },
        { "CFUKeychainGroup", keychainGroup } };
    return info.write(QJsonDocument(values).toJson()) > 0;
}

UsageSnapshot freshSnapshot(const UsageSettings &settings)
{
    UsageSnapshot snapshot { QDateTime::currentDateTimeUtc(), settings.plan, {}, std::nullopt,
        settings.scopeKey() };
    double amount = 1234;
    for (const auto &spec : catalog()) {
        snapshot.values.append(MetricValue { spec.id, spec.label, amount, amount * 20, {},
            limitFor(spec, settings.plan, snapshot.fetchedAt), unitName(spec.unit) });
        amount *= 1.7;
    }
    return snapshot;
}

// Stores settings, token and a fresh snapshot in the mode's suite.
bool prepare(Mode &mode, const QString &root)
{
    mode.resourceDir = root + QStringLiteral("/resources-") + QLatin1String(mode.name);
    if (!writeInfo(mode.resourceDir, mode.keychainGroup))
        return false;
    qputenv("TALLYGLASS_RESOURCE_DIR", QFile::encodeName(mode.resourceDir));
    UsageSettings settings;
    settings.accountID = accountID;
    settings.apiToken = QStringLiteral("bench-token");
    if (QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)))
        return false;
    SnapshotPublisher::save(Storage::fromEnvironment(), freshSnapshot(settings));
    mode.suiteFile = Storage::fromEnvironment().shared.filePath();
    return SharedStore::loadSnapshot(Storage::fromEnvironment().shared).has_value();
}

double runOnce(const QString &program, const QStringList &arguments, const QString &resourceDir)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALLYGLASS_RESOURCE_DIR"), resourceDir);
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0
        || process.readAllStandardOutput().isEmpty()) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
            process.readAllStandardError().constData());
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

int measure(int runs)
{
    Test::KeyringDaemon keyring;
    if (!keyring.start()) {
        std::fprintf(stderr, "the keyring did not start: %s\n", qPrintable(keyring.errorText()));
        return 1;
    }
    QTemporaryDir root;
    // For profiling one program by hand: keep the files, say where they are.
    root.setAutoRemove(!qEnvironmentVariableIsSet("TALLYGLASS_BENCH_KEEP"));
    Mode file { "file", QString(), {}, {} };
    Mode secret { "keyring", QStringLiteral("dev.tallyglass"), {}, {} };
    if (!prepare(file, root.path()) || !prepare(secret, root.path())) {
        std::fprintf(stderr, "could not store the settings and snapshot\n");
        return 1;
    }
    QStringList clis;
    for (const auto &folder : qEnvironmentVariable("TALLYGLASS_BENCH_PROGRAMS")
                                  .split(QLatin1Char(':'), Qt::SkipEmptyParts))
        clis << folder + QStringLiteral("/tallyglass-cli");
    if (clis.isEmpty())
        clis << QStringLiteral(TALLYGLASS_CLI_PATH);
    const QStringList status { QStringLiteral("status") };
    std::vector<double> minimal;
    // Per program, the file mode's times then the keyring mode's.
    std::vector<std::vector<double>> times(2 * clis.size());
    for (int i = 0; i <= runs; ++i) {
        const double m = runOnce(
            QStringLiteral(TALLYGLASS_MINIMAL_PATH), { file.suiteFile }, file.resourceDir);
        if (m < 0)
            return 1;
        std::vector<double> round;
        for (const auto &cli : clis) {
            for (const auto *mode : { &file, &secret }) {
                round.push_back(runOnce(cli, status, mode->resourceDir));
                if (round.back() < 0)
                    return 1;
            }
        }
        if (i == 0)
            continue; // warm-up
        minimal.push_back(m);
        for (std::size_t t = 0; t < round.size(); ++t)
            times[t].push_back(round[t]);
    }
    if (!root.autoRemove())
        std::printf("kept: XDG_CONFIG_HOME=%s TALLYGLASS_RESOURCE_DIR=%s (and %s)\n",
            qPrintable(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(file.resourceDir),
            qPrintable(secret.resourceDir));
    const double base = Bench::median(minimal);
    std::printf("tallyglass-cli status from a fresh stored snapshot, median of %d runs\n", runs);
    std::printf("  minimal QtCore program, one JSON file   %7.1f ms\n", base);
    for (qsizetype c = 0; c < clis.size(); ++c) {
        if (clis.size() > 1)
            std::printf("  %s\n", qPrintable(clis.at(c)));
        for (int m = 0; m < 2; ++m) {
            const double median = Bench::median(times[2 * c + m]);
            std::printf("  status, tokens in the %-7s          %7.1f ms   ratio %.2f%s\n",
                m == 0 ? file.name : secret.name, median, median / base,
                m == 0 ? "   (goal <= 1.5)" : "");
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 31;
    if (Bench::inScratchSession())
        return measure(runs);

    return Bench::rerunScratched({ QString::number(runs) });
}
