#pragma once

#include <QProcess>
#include <QString>
#include <memory>

namespace Tallyglass::Test {

// Starts an X server of its own (Xvfb, no window manager); its display
// (":N"), empty on failure.
QString startXvfb(QProcess &xvfb);
// Starts program on display through Qt's xcb platform, with extra added to
// this process's environment; its errors are forwarded.
std::unique_ptr<QProcess> launch(
    const QString &program, const QString &display, const QProcessEnvironment &extra = {});
// Terminates, then kills what does not stop.
void stop(QProcess &process);

} // namespace Tallyglass::Test
