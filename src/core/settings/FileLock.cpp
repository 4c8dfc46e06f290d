#include "FileLock.h"

#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tallyglass {

namespace {
constexpr unsigned long blockingRetryMicroseconds = 500;
} // namespace

FileLock::FileLock(const QString &path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    , m_error(m_fd < 0 ? errno : 0)
{ }

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileLock::tryAcquire()
{
    if (m_fd < 0)
        return false;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK && errno != EINTR)
        m_error = errno;
    return false;
}

bool FileLock::acquire(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!tryAcquire()) {
        if (m_error != 0 || deadline.hasExpired())
            return fail();
        QThread::usleep(blockingRetryMicroseconds);
    }
    return true;
}

QCoro::Task<bool> FileLock::acquireLater(std::shared_ptr<FileLock> lock,
    std::chrono::milliseconds timeout, std::chrono::milliseconds retry,
    std::function<bool()> cancelled)
{
    const QDeadlineTimer deadline(timeout);
    while (!lock->tryAcquire()) {
        if (lock->m_error != 0 || deadline.hasExpired() || (cancelled && cancelled()))
            co_return lock->fail();
        co_await QCoro::sleepFor(retry);
    }
    co_return true;
}

bool FileLock::fail()
{
    if (m_error == 0)
        m_error = EBUSY;
    return false;
}

} // namespace Tallyglass
