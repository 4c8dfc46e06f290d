#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <unistd.h>

namespace Tallyglass::Bench {

bool inScratchSession()
{
    return qEnvironmentVariableIsSet("TALLYGLASS_BENCH_INNER");
}

int rerunScratched(const QStringList &arguments)
{
    QTemporaryDir scratch;
    scratch.setAutoRemove(!qEnvironmentVariableIsSet("TALLYGLASS_BENCH_KEEP"));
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
        QStringList { QStringLiteral("--config-file=" TALLYGLASS_DBUS_CONFIG), QStringLiteral("--"),
            QCoreApplication::applicationFilePath() }
            + arguments);
    if (!inner.waitForFinished(-1))
        return 1;
    return inner.exitCode();
}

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

} // namespace Tallyglass::Bench
