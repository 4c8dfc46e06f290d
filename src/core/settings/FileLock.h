#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace Tallyglass {

// An exclusive flock() on a lock file, held while the object lives. The
// kernel releases it when its holder exits or crashes, so there are no stale
// locks to guess about, and the lock file stays in place. Two objects on the
// same file exclude each other inside one process too.
class FileLock
{
public:
    // Opens (creating it, private to its owner) the lock file; takes nothing yet.
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // errno of the last failure other than "held by another", or 0.
    int error() const { return m_error; }

    // One attempt; false while another holder has it (or on an error).
    bool tryAcquire();

    // Waits at most timeout, blocking the thread; false on time-out (error()
    // is then EBUSY) or failure.
    bool acquire(std::chrono::milliseconds timeout);

    // Waits at most timeout on the event loop, trying every retry, and stops
    // early once cancelled (when given) says so; false then too.
    static QCoro::Task<bool> acquireLater(std::shared_ptr<FileLock> lock,
        std::chrono::milliseconds timeout, std::chrono::milliseconds retry,
        std::function<bool()> cancelled = {});

private:
    bool fail();

    int m_fd;
    int m_error;
};

} // namespace Tallyglass
