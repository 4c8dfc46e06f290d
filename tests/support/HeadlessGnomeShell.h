#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Tallyglass::Test {

// GNOME Shell, headless on one 1280×800 virtual monitor, with the
// AppIndicator extension enabled from its start, and its notification
// service. It has buses of its own: a
// session bus, which its clients share, and a system bus on which no logind
// answers. The shell refuses nothing as root, but a desktop never runs so:
// then it runs as nobody, in a runtime folder of its own that this process's
// programs reach through full paths.
class HeadlessGnomeShell
{
public:
    HeadlessGnomeShell() = default;
    HeadlessGnomeShell(const HeadlessGnomeShell &) = delete;
    HeadlessGnomeShell &operator=(const HeadlessGnomeShell &) = delete;
    ~HeadlessGnomeShell();

    // The extension's folder; the shell and its packages are installed when
    // it and the programs are.
    static QString extensionFolder();
    // The programs or the extension that are missing, for a skip's message.
    static QString missingParts();

    // False, with the reason in errorString(), when the shell does not
    // start with the extension's watcher within 30 s.
    bool start();
    void stop();
    QString errorString() const { return m_error; }

    // What a program needs to run in the session: its Wayland socket (a full
    // path), its session bus and Qt's Wayland platform.
    QProcessEnvironment environment() const;
    // A connection of this process to the session's bus.
    QDBusConnection bus() const;
    // The shell's answer to a script through org.gnome.Shell.Eval, as JSON;
    // empty when the script fails.
    QString evaluate(const QString &script) const;
    bool holds(const QString &script) const { return evaluate(script) == QLatin1String("true"); }
    // A click of the shell's own virtual pointer, as a mouse makes it: a
    // single click, made once the shell's double-click time since the last
    // one has passed.
    bool click(QPointF at, int button = 1);
    // A picture of part of the screen, taken by the shell
    // (org.gnome.Shell.Screenshot); null when it fails.
    QImage screenshot(const QRect &area);
    // The notifications the shell showed since it started, each as
    // "summary: body" (a source's go when its program ends).
    QStringList notifications() const;
    // What the shell wrote to its standard output and error so far.
    QByteArray log() const;

private:
    bool startBus(QProcess &daemon, QString &address);
    // Starts program as the session's user.
    bool startInSession(QProcess &process, const QString &program, const QStringList &arguments);

    QTemporaryDir m_runtime { QStringLiteral("/tmp/tallyglass-gnome.XXXXXX") };
    QProcess m_sessionBus;
    QProcess m_systemBus;
    QProcess m_shell;
    QProcess m_notifications;
    QString m_sessionAddress;
    QString m_systemAddress;
    QString m_display;
    QString m_error;
    QElapsedTimer m_sinceClick;
    int m_doubleClickTime = -1;
    int m_screenshots = 0;
};

} // namespace Tallyglass::Test
