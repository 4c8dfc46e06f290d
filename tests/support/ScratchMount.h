#pragma once

#include <QByteArray>
#include <QString>

namespace Tallyglass::Test {

// A small tmpfs mounted on a folder, in a mount namespace of the test
// process's own, for the life of the object: a file system
// that can be filled or made read-only, which even root cannot write past.
// Needs CAP_SYS_ADMIN (root in CI); when mounting is not allowed, mount()
// fails and errorText() says why, so the test can skip.
class ScratchMount
{
public:
    ScratchMount() = default;
    ~ScratchMount();
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    // Mounts a tmpfs of sizeBytes on folder (created if missing, mode 0700).
    bool mount(const QString &folder, qint64 sizeBytes);
    // Makes the mounted file system read-only, or writable again.
    bool setReadOnly(bool readOnly);
    // Fills the free space with a file, so that the next write finds none.
    bool fill();
    // Frees what fill() took.
    bool unfill();
    void unmount();

    QString errorText() const { return m_errorText; }

private:
    bool fail(const QString &what);

    QString m_folder;
    QString m_options;
    QString m_errorText;
    bool m_mounted = false;
};

} // namespace Tallyglass::Test
