#pragma once

#include <QProcess>
#include <QString>

namespace Tallyglass::Test {

// A gnome-keyring-daemon serving the Secret Service on the test's session bus,
// with its login keyring (created on first start under $XDG_DATA_HOME) unlocked
// by a password. Started as a child that the kernel stops when the test
// process dies; stop() ends it by its process id, and so does the destructor.
class KeyringDaemon
{
public:
    KeyringDaemon() = default;
    ~KeyringDaemon();
    KeyringDaemon(const KeyringDaemon &) = delete;
    KeyringDaemon &operator=(const KeyringDaemon &) = delete;

    // Starts the daemon and waits until org.freedesktop.secrets is owned.
    // False (with the reason in errorText()) when it did not come up.
    bool start();
    // Ends the daemon and waits until it is gone and its bus name released.
    void stop();

    // Stops and continues the process: a store that does not answer.
    bool pause();
    bool resume();

    // Locks the login collection through the Secret Service.
    bool lock();

    qint64 pid() const;
    QString errorText() const { return m_errorText; }

    // Whether org.freedesktop.secrets has an owner on the session bus.
    static bool serviceOwned();

private:
    QProcess m_process;
    QString m_errorText;
};

} // namespace Tallyglass::Test
