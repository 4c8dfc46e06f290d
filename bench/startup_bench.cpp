// tallyglass-bench-startup: how long `tallyglass-cli status` takes to answer
// from a fresh stored snapshot, against tallyglass-bench-minimal reading and
// parsing the same settings file, with tokens in the plain file and in the
// keyring (a gnome-keyring-daemon of its own on a private session bus).
// tallyglass-cli is the QtCore-only front: it answers the plain-file case
// itself and hands the keyring case to tallyglass-cli-full, which is also
// timed directly in both modes: what the split saves in the one and costs in
// the other.
//
// Run by hand: tallyglass-bench-startup [runs]. TALLYGLASS_BENCH_PROGRAMS
// names another folder holding both programs (a release build's bin/) to time
// instead of this build's. It runs itself again inside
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
    std::vector<double> times;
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
    if (QCoro::waitFor(AccountStore::save(settings)))
        return false;
    SnapshotPublisher::save(freshSnapshot(settings));
    mode.suiteFile = SharedStore::defaults().filePath();
    return SharedStore::loadSnapshot().has_value();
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
    Mode file { "file", QString(), {}, {}, {} };
    Mode secret { "keyring", QStringLiteral("dev.tallyglass"), {}, {}, {} };
    if (!prepare(file, root.path()) || !prepare(secret, root.path())) {
        std::fprintf(stderr, "could not store the settings and snapshot\n");
        return 1;
    }
    const auto programs = qEnvironmentVariable("TALLYGLASS_BENCH_PROGRAMS");
    const auto cli = programs.isEmpty() ? QStringLiteral(TALLYGLASS_CLI_PATH)
                                        : programs + QStringLiteral("/tallyglass-cli");
    const auto fullCli = programs.isEmpty() ? QStringLiteral(TALLYGLASS_CLI_FULL_PATH)
                                            : programs + QStringLiteral("/tallyglass-cli-full");
    const QStringList status { QStringLiteral("status") };
    std::vector<double> minimal;
    std::vector<double> full;
    std::vector<double> fullKeyring;
    for (int i = 0; i <= runs; ++i) {
        const double m = runOnce(
            QStringLiteral(TALLYGLASS_MINIMAL_PATH), { file.suiteFile }, file.resourceDir);
        const double f = runOnce(cli, status, file.resourceDir);
        const double k = runOnce(cli, status, secret.resourceDir);
        const double d = runOnce(fullCli, status, file.resourceDir);
        const double dk = runOnce(fullCli, status, secret.resourceDir);
        if (m < 0 || f < 0 || k < 0 || d < 0 || dk < 0)
            return 1;
        if (i == 0)
            continue; // warm-up
        minimal.push_back(m);
        file.times.push_back(f);
        secret.times.push_back(k);
        full.push_back(d);
        fullKeyring.push_back(dk);
    }
    if (!root.autoRemove())
        std::printf("kept: XDG_CONFIG_HOME=%s TALLYGLASS_RESOURCE_DIR=%s (and %s)\n",
            qPrintable(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(file.resourceDir),
            qPrintable(secret.resourceDir));
    const double base = Bench::median(minimal);
    std::printf("tallyglass-cli status from a fresh stored snapshot, median of %d runs\n", runs);
    std::printf("  minimal QtCore program, one JSON file   %7.1f ms\n", base);
    for (const auto *mode : { &file, &secret }) {
        const double m = Bench::median(mode->times);
        std::printf("  status, tokens in the %-7s          %7.1f ms   ratio %.2f%s\n", mode->name,
            m, m / base,
            mode == &file ? "   (goal <= 1.5)" : "   (the front hands over to the full program)");
    }
    const double d = Bench::median(full);
    const double dk = Bench::median(fullKeyring);
    std::printf(
        "  tallyglass-cli-full status, file        %7.1f ms   ratio %.2f   (for comparison)\n", d,
        d / base);
    std::printf(
        "  tallyglass-cli-full status, keyring     %7.1f ms   ratio %.2f   (for comparison)\n", dk,
        dk / base);
    std::printf("  the front against the full program: file %.2f, keyring %.2f\n",
        Bench::median(file.times) / d, Bench::median(secret.times) / dk);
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
