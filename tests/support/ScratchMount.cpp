#include "ScratchMount.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace Tallyglass::Test {

namespace {

QString fillerPath(const QString &folder)
{
    return folder + QStringLiteral("/.filler");
}

} // namespace

ScratchMount::~ScratchMount()
{
    unmount();
}

bool ScratchMount::fail(const QString &what)
{
    m_errorText = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool ScratchMount::mount(const QString &folder, qint64 sizeBytes)
{
    // A mount namespace of this process (and the programs it starts), so
    // that nothing stays mounted if the test dies.
    static const bool ownNamespace = ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!ownNamespace)
        return fail(QStringLiteral("a mount namespace of its own"));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create ") + folder);
    m_folder = folder;
    m_options = QStringLiteral("size=%1,mode=0700").arg(sizeBytes);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
            m_options.toLatin1().constData())
        != 0)
        return fail(QStringLiteral("mounting a tmpfs on ") + folder);
    m_mounted = true;
    return true;
}

bool ScratchMount::setReadOnly(bool readOnly)
{
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags,
            m_options.toLatin1().constData())
        != 0)
        return fail(QStringLiteral("remounting ") + m_folder);
    return true;
}

bool ScratchMount::fill()
{
    const int fd = ::open(QFile::encodeName(fillerPath(m_folder)).constData(),
        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(QStringLiteral("creating the filler"));
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
    // Byte by byte into the last partial block.
    while (::write(fd, "x", 1) > 0) { }
    const bool full = errno == ENOSPC;
    ::close(fd);
    if (!full)
        return fail(QStringLiteral("filling ") + m_folder);
    return true;
}

bool ScratchMount::unfill()
{
    return QFile::remove(fillerPath(m_folder));
}

void ScratchMount::unmount()
{
    if (!m_mounted)
        return;
    ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    m_mounted = false;
}

} // namespace Tallyglass::Test
