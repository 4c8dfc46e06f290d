/*
 * Reads memory figures from Linux's /proc status files and resets the recorded peak.
 */
#include "ProcessMemory.h"

#include <QFile>
#include <QList>

namespace Tallyglass::Test {

namespace {

// With field "VmRSS:", the line "VmRSS:    1234 kB" is cut to "1234 kB" and gives 1234. Pass the
// colon too, or the number will not parse.
long statusKiB(const QString &path, const QByteArray &field)
{
    QFile status(path);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const auto &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

} // namespace

long memoryKiB(const QByteArray &field)
{
    return statusKiB(QStringLiteral("/proc/self/status"), field);
}

long memoryKiB(qint64 pid, const QByteArray &field)
{
    return statusKiB(QStringLiteral("/proc/%1/status").arg(pid), field);
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace Tallyglass::Test
