#include "KeyringDaemon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace Tallyglass::Test {

namespace {

const auto secretsName = QStringLiteral("org.freedesktop.secrets");
constexpr int startTimeoutMs = 10000;

} // namespace

KeyringDaemon::~KeyringDaemon()
{
    stop();
}

bool KeyringDaemon::serviceOwned()
{
    const auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(secretsName).value();
}

bool KeyringDaemon::start()
{
    // A daemon left running (the test crashed) would be found by the next run;
    // SIGKILL also ends one that the test had stopped.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.setProgram(QStringLiteral("gnome-keyring-daemon"));
    m_process.setArguments({ QStringLiteral("--foreground"), QStringLiteral("--unlock"),
        QStringLiteral("--components=secrets") });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted()) {
        m_errorText = m_process.errorString();
        return false;
    }
    // The password of the login keyring, read up to the end of input.
    m_process.write("test-password");
    m_process.closeWriteChannel();
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!serviceOwned()) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running) {
            m_errorText = QStringLiteral("org.freedesktop.secrets did not appear");
            stop();
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

void KeyringDaemon::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    resume();
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    const QDeadlineTimer deadline(5000);
    while (serviceOwned() && !deadline.hasExpired())
        QTest::qWait(20);
}

bool KeyringDaemon::pause()
{
    return m_process.state() == QProcess::Running
        && ::kill(pid_t(m_process.processId()), SIGSTOP) == 0;
}

bool KeyringDaemon::resume()
{
    return m_process.state() == QProcess::Running
        && ::kill(pid_t(m_process.processId()), SIGCONT) == 0;
}

bool KeyringDaemon::lock()
{
    auto bus = QDBusConnection::sessionBus();
    auto message
        = QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    message << QVariant::fromValue(QList<QDBusObjectPath> {
        QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login")) });
    const auto reply = bus.call(message);
    return reply.type() == QDBusMessage::ReplyMessage;
}

qint64 KeyringDaemon::pid() const
{
    return m_process.processId();
}

} // namespace Tallyglass::Test
