#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace Tallyglass::Test {

// A KDE Plasma session for the tests: KWin on its virtual backend (drawn in
// software, one 1280×800 output, no input devices), kded (which serves the
// tray's StatusNotifierWatcher), the activity manager and plasmashell with
// its default panel at the bottom, on this process's session bus, with
// runtime, configuration and data folders of their own. Plasma 6 (kded6) or
// Plasma 5 (kded5), whichever is installed. KWin takes the tests' fake
// input and scripts without asking (its permission checks off). Without a
// GPU KWin draws in software, where it takes no screenshots: what is where
// is read from KWin's and the shell's scripting.
class HeadlessPlasma
{
public:
    HeadlessPlasma() = default;
    HeadlessPlasma(const HeadlessPlasma &) = delete;
    HeadlessPlasma &operator=(const HeadlessPlasma &) = delete;
    ~HeadlessPlasma();

    // What is missing of Plasma here, empty when it all is installed.
    static QString missing();

    // False, with the reason in errorString(), when a part does not come up.
    bool start();
    void stop();
    QString errorString() const { return m_error; }

    // What a program needs to run on it: WAYLAND_DISPLAY (a full path) and
    // Qt's Wayland platform.
    QProcessEnvironment environment() const;
    // Where KWin shows the windows of the program with this process id,
    // Plasma's panel and menus included, as a KWin script reads them.
    struct Window
    {
        QRect geometry;
        bool dock = false;
    };
    QList<Window> windowsOf(qint64 pid);
    // Where the panel's system tray is on the output; empty before it shows.
    QRect trayArea();
    qint64 shellPid() const;

private:
    bool startPart(const QString &program, const QStringList &arguments, const QString &log);
    bool loadTrayWatcher();

    QTemporaryDir m_runtime { QStringLiteral("/tmp/tallyglass-plasma.XXXXXX") };
    std::vector<std::unique_ptr<QProcess>> m_parts;
    QProcessEnvironment m_environment;
    QString m_display;
    QString m_error;
    int m_scripts = 0;
};

} // namespace Tallyglass::Test
