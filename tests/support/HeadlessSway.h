#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace Tallyglass::Test {

// A headless sway (drawn in software, no input devices, one 1280×800
// output) for the tests and benchmarks that run programs on Wayland. Sway
// refuses to run as root: then it runs as nobody, in a runtime folder of its
// own that this process's programs reach through the socket's full path.
class HeadlessSway
{
public:
    HeadlessSway() = default;
    HeadlessSway(const HeadlessSway &) = delete;
    HeadlessSway &operator=(const HeadlessSway &) = delete;
    ~HeadlessSway();

    // False, with the reason in errorString(), when sway does not take
    // clients within 10 s.
    bool start();
    void stop();
    QString errorString() const { return m_error; }

    // What a program needs to run on it: WAYLAND_DISPLAY (a full path) and
    // Qt's Wayland platform.
    QProcessEnvironment environment() const;
    // The IPC socket, for SWAYSOCK.
    QString ipcSocket() const { return m_ipc; }
    // swaymsg's command line against this sway, without the program's name.
    QStringList messageArguments(const QStringList &arguments) const;
    // The output of swaymsg with arguments; empty when it fails.
    QByteArray message(const QStringList &arguments) const;
    // Whether a window with this title is mapped (and has the keyboard
    // focus, when focused). Sway's tree holds windows only: a layer-shell
    // surface is not found here but in drawsIn().
    bool windowShown(const QString &title, bool focused = false) const;
    // Where the shown window with this title is, in the output's logical
    // pixels; empty when there is none.
    QRect windowRect(const QString &title) const;
    // The output as drawn now (this part of it, when given); null when grim
    // fails.
    QImage screenshot(const QRect &area = {}) const;
    // Whether anything but the plain background is drawn in this part of
    // the output.
    bool drawsIn(const QRect &area) const;
    // The bounds of what is drawn there but the plain background, in the
    // output's logical pixels; empty when nothing is.
    QRect drawnRect(const QRect &area) const;

private:
    QTemporaryDir m_runtime { QStringLiteral("/tmp/tallyglass-sway.XXXXXX") };
    QProcess m_sway;
    QString m_display;
    QString m_ipc;
    QString m_error;
};

} // namespace Tallyglass::Test
