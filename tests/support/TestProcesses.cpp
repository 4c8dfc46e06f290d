#include "TestProcesses.h"

#include "AppPreferences.h"
#include "Storage.h"

#include <QDeadlineTimer>

namespace Tallyglass::Test {

QString startXvfb(QProcess &xvfb)
{
    // -noreset: by default the server resets whenever its last client leaves
    // (the app quitting, each xwininfo), and refuses a client that connects
    // meanwhile.
    xvfb.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-noreset") });
    if (!xvfb.waitForStarted(5000))
        return {};
    // -displayfd writes the display number once the server accepts clients.
    QDeadlineTimer deadline(10000);
    while (!xvfb.canReadLine() && !deadline.hasExpired())
        xvfb.waitForReadyRead(100);
    const auto number = xvfb.readLine().trimmed();
    return number.isEmpty() ? QString() : QLatin1Char(':') + QString::fromLatin1(number);
}

QProcessEnvironment x11Session(const QString &display)
{
    QProcessEnvironment session;
    session.insert(QStringLiteral("DISPLAY"), display);
    session.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return session;
}

std::unique_ptr<QProcess> launch(const QString &program, const QProcessEnvironment &session,
    QProcess::ProcessChannelMode channels)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(session);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(channels);
    process->start(program, {});
    return process;
}

std::unique_ptr<QProcess> launchTrayApp(
    const QString &program, QProcessEnvironment session, QProcess::ProcessChannelMode channels)
{
    // A first-run window would stand over what the test looks at.
    if (const auto error
        = AppPreferences(Storage::fromEnvironment().preferences).setWelcomeSeen(true)) {
        qWarning("Cannot mark the welcome window seen: %s", qPrintable(error->message()));
        return nullptr;
    }
    return launch(program, session, channels);
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
}

} // namespace Tallyglass::Test
