#include "HeadlessGnomeShell.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace Tallyglass::Test {

namespace {

const QString connectionName = QStringLiteral("tallyglass-gnome-session");
// The AppIndicator extension, as Debian 12 names it and as its authors do.
const QStringList extensions { QStringLiteral("ubuntu-appindicators@ubuntu.com"),
    QStringLiteral("appindicatorsupport@rgcjonas.gmail.com") };

// Both buses take any user's connections: the shell's, and this process's
// and its programs' when they run as root.
constexpr char busConfig[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool handOver(const QString &root, const passwd &user)
{
    auto own = [&](const QString &path) {
        return chown(QFile::encodeName(path).constData(), user.pw_uid, user.pw_gid) == 0;
    };
    bool owned = own(root);
    QDirIterator files(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        owned = own(files.next()) && owned;
    return owned;
}

} // namespace

HeadlessGnomeShell::~HeadlessGnomeShell()
{
    stop();
}

QString HeadlessGnomeShell::extensionFolder()
{
    for (const auto &name : extensions) {
        const auto folder = QStringLiteral("/usr/share/gnome-shell/extensions/") + name;
        if (QFileInfo::exists(folder + QStringLiteral("/metadata.json")))
            return folder;
    }
    return {};
}

QString HeadlessGnomeShell::missingParts()
{
    QStringList missing;
    for (const auto *program : { "gnome-shell", "gjs", "dbus-daemon", "setpriv" }) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            missing << QLatin1String(program);
    }
    if (extensionFolder().isEmpty())
        missing << QStringLiteral("the AppIndicator extension");
    return missing.join(QStringLiteral(", "));
}

bool HeadlessGnomeShell::startBus(QProcess &daemon, QString &address)
{
    daemon.setStandardErrorFile(m_runtime.filePath(QStringLiteral("bus.log")), QIODevice::Append);
    daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
            QStringLiteral("--config-file=") + m_runtime.filePath(QStringLiteral("bus.conf")) });
    QDeadlineTimer deadline(10000);
    while (!daemon.canReadLine() && daemon.waitForReadyRead(int(deadline.remainingTime()))) { }
    address = QString::fromUtf8(daemon.readLine().trimmed());
    return !address.isEmpty();
}

// The command the shell's notification service's D-Bus activation file
// names ("gjs /usr/share/…", or "gjs -m …" since GNOME 46).
static QStringList notificationServiceCommand()
{
    QFile file(QStringLiteral("/usr/share/dbus-1/services/org.gnome.Shell.Notifications.service"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const auto line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return {};
}

bool HeadlessGnomeShell::start()
{
    if (!m_runtime.isValid()) {
        m_error = QStringLiteral("no runtime folder for the shell");
        return false;
    }
    const auto runtime = m_runtime.path();
    // Settings in a key file of the session's own (no dconf service to
    // start): the extension is on when the shell starts.
    if (!writeFile(m_runtime.filePath(QStringLiteral("bus.conf")), busConfig)
        || !writeFile(runtime + QStringLiteral("/config/glib-2.0/settings/keyfile"),
            "[org/gnome/shell]\nenabled-extensions=['"
                + QFileInfo(extensionFolder()).fileName().toUtf8()
                + "']\nwelcome-dialog-last-shown-version='999'\n")
        || !QDir().mkpath(runtime + QStringLiteral("/home"))) {
        m_error = QStringLiteral("cannot write the shell's configuration");
        return false;
    }
    if (!startBus(m_sessionBus, m_sessionAddress) || !startBus(m_systemBus, m_systemAddress)) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return false;
    }

    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME",
             "XDG_CACHE_HOME", "XDG_STATE_HOME" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), runtime + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime + QStringLiteral("/config"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemAddress);
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    m_shell.setProcessEnvironment(environment);
    m_notifications.setProcessEnvironment(environment);
    m_shell.setProcessChannelMode(QProcess::MergedChannels);
    m_shell.setStandardOutputFile(runtime + QStringLiteral("/shell.log"));
    m_notifications.setProcessChannelMode(QProcess::MergedChannels);
    m_notifications.setStandardOutputFile(runtime + QStringLiteral("/notifications.log"));
    if (geteuid() == 0) {
        const auto *nobody = getpwnam("nobody");
        if (!nobody || !handOver(runtime, *nobody)) {
            m_error = QStringLiteral("cannot hand the shell's runtime folder to nobody");
            return false;
        }
    }
    // Unsafe mode lets the tests evaluate scripts in the shell.
    if (!startInSession(m_shell, QStringLiteral("gnome-shell"),
            { QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                QStringLiteral("--virtual-monitor"), QStringLiteral("1280x800"),
                QStringLiteral("--unsafe-mode") })) {
        m_error = QStringLiteral("gnome-shell did not start: ") + m_shell.errorString();
        return false;
    }
    m_display = runtime + QStringLiteral("/wayland-0");
    QDBusConnection::connectToBus(m_sessionAddress, connectionName);
    // Up once its extension's watcher is, and done with its start-up
    // animation (which ends in the overview: the desktop is shown instead).
    const bool up = QTest::qWaitFor(
        [this] {
            return m_shell.state() == QProcess::Running
                && bus().interface()->isServiceRegistered(
                    QStringLiteral("org.kde.StatusNotifierWatcher"))
                && holds(QStringLiteral("!Main.layoutManager._startingUp"));
        },
        30000);
    if (!up) {
        m_error = QStringLiteral("gnome-shell did not come up: ") + QString::fromLocal8Bit(log());
        stop();
        return false;
    }
    // The shell's own service of org.freedesktop.Notifications, which a
    // session starts through D-Bus activation, and which hands what it is
    // sent to the shell.
    const auto notifications = notificationServiceCommand();
    if (notifications.isEmpty()
        || !startInSession(m_notifications, notifications.first(), notifications.mid(1))
        || !QTest::qWaitFor(
            [this] {
                return bus().interface()->isServiceRegistered(
                    QStringLiteral("org.freedesktop.Notifications"));
            },
            10000)) {
        m_error = QStringLiteral("the shell's notification service did not start");
        stop();
        return false;
    }
    evaluate(QStringLiteral(R"(
        global._tallyglassNotifications = [];
        const seen = n => global._tallyglassNotifications
            .push(n.title + ': ' + (n.body ?? n.bannerBodyText ?? ''));
        // GNOME 43 signals "notification-show", GNOME 46 and later
        // "notification-added"; connecting to a signal a source lacks throws.
        Main.messageTray.connect('source-added', (tray, source) => {
            for (const signal of ['notification-show', 'notification-added']) {
                try { source.connect(signal, (s, n) => seen(n)); } catch (e) { }
            }
        });
        // Banners stay while the session is idle, as a headless one is,
        // over the middle of the screen's top, where windows' title bars are:
        // the notifications are recorded, not shown.
        Main.messageTray.bannerBlocked = true;
        Main.overview.hide())"));
    return QTest::qWaitFor(
        [this] { return holds(QStringLiteral("!Main.overview.visible")); }, 10000);
}

void HeadlessGnomeShell::stop()
{
    QDBusConnection::disconnectFromBus(connectionName);
    for (auto *process : { &m_notifications, &m_shell, &m_sessionBus, &m_systemBus }) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(2000);
    }
}

bool HeadlessGnomeShell::startInSession(
    QProcess &process, const QString &program, const QStringList &arguments)
{
    if (geteuid() == 0) {
        const auto *nobody = getpwnam("nobody");
        if (!nobody)
            return false;
        process.start(QStringLiteral("setpriv"),
            QStringList { QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                program }
                + arguments);
    } else {
        process.start(program, arguments);
    }
    return process.waitForStarted(5000);
}

QProcessEnvironment HeadlessGnomeShell::environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    return environment;
}

QDBusConnection HeadlessGnomeShell::bus() const
{
    return QDBusConnection(connectionName);
}

QString HeadlessGnomeShell::evaluate(const QString &script) const
{
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"),
        QStringLiteral("/org/gnome/Shell"), QStringLiteral("org.gnome.Shell"),
        QStringLiteral("Eval"));
    call << script;
    const auto reply = bus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
        return {};
    return reply.arguments().value(1).toString();
}

bool HeadlessGnomeShell::click(QPointF at, int button)
{
    // Two clicks within that time are a double click to the shell, wherever
    // each is: the AppIndicator extension then activates its item instead
    // of opening its menu.
    if (m_doubleClickTime < 0)
        m_doubleClickTime = evaluate(
            QStringLiteral("imports.gi.Clutter.Settings.get_default().double_click_time"))
                                .toInt();
    if (m_sinceClick.isValid())
        QTest::qWait(int(std::max<qint64>(0, m_doubleClickTime + 50 - m_sinceClick.elapsed())));
    // One pointer for the session, made on the first click.
    const auto script = QStringLiteral(R"(
        const { Clutter, GLib } = imports.gi;
        if (!global._tallyglassPointer)
            global._tallyglassPointer = Clutter.get_default_backend().get_default_seat()
                .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        const pointer = global._tallyglassPointer;
        pointer.notify_absolute_motion(GLib.get_monotonic_time(), %1, %2);
        pointer.notify_button(GLib.get_monotonic_time(), %3, Clutter.ButtonState.PRESSED);
        pointer.notify_button(GLib.get_monotonic_time(), %3, Clutter.ButtonState.RELEASED);
        true)")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(button);
    const bool clicked = holds(script);
    m_sinceClick.start();
    return clicked;
}

QImage HeadlessGnomeShell::screenshot(const QRect &area)
{
    // Written by the shell, in a folder of the session's user.
    const auto file = m_runtime.filePath(QStringLiteral("screenshot-%1.png").arg(++m_screenshots));
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell.Screenshot"),
        QStringLiteral("/org/gnome/Shell/Screenshot"), QStringLiteral("org.gnome.Shell.Screenshot"),
        QStringLiteral("ScreenshotArea"));
    call << area.x() << area.y() << area.width() << area.height() << false << file;
    const auto reply = bus().call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
        return {};
    QImage picture(file);
    QFile::remove(file);
    return picture;
}

QStringList HeadlessGnomeShell::notifications() const
{
    QStringList shown;
    const auto list = QJsonDocument::fromJson(
        evaluate(QStringLiteral("global._tallyglassNotifications")).toUtf8())
                          .array();
    for (const auto &notification : list)
        shown << notification.toString();
    return shown;
}

QByteArray HeadlessGnomeShell::log() const
{
    QFile file(m_runtime.filePath(QStringLiteral("shell.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Tallyglass::Test
