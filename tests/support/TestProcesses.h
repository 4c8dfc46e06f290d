#pragma once

#include <QProcess>
#include <QString>
#include <memory>

namespace Tallyglass::Test {

// Starts an X server of its own (Xvfb, no window manager); its display
// (":N"), empty on failure.
QString startXvfb(QProcess &xvfb);
// The variables that put a Qt program on an X server's display (":N")
// through Qt's xcb platform.
QProcessEnvironment x11Session(const QString &display);
// Starts program (the tray app, the widget host or a minimal program) with
// session, a display server's variables and any the test adds, on top of this
// process's environment.
std::unique_ptr<QProcess> launch(const QString &program, const QProcessEnvironment &session,
    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
// Starts the tray app as launch does, its first-run window marked seen in
// this process's preferences (which the app shares) so that it stays closed;
// null when that cannot be written.
std::unique_ptr<QProcess> launchTrayApp(const QString &program, QProcessEnvironment session,
    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
// Terminates, then kills what does not stop.
void stop(QProcess &process);

} // namespace Tallyglass::Test
