#include "HeadlessPlasma.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace Tallyglass::Test {

namespace {

constexpr int outputWidth = 1280;
constexpr int outputHeight = 800;

// Where Debian keeps the helpers Plasma starts.
const QStringList helperFolders { QStringLiteral("/usr/lib/x86_64-linux-gnu/libexec"),
    QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/x86_64-linux-gnu/libexec/kf5") };

QString kded()
{
    for (const auto *name : { "kded6", "kded5" }) {
        const auto path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString activityManager()
{
    return QStandardPaths::findExecutable(QStringLiteral("kactivitymanagerd"), helperFolders);
}

} // namespace

HeadlessPlasma::~HeadlessPlasma()
{
    stop();
}

QString HeadlessPlasma::missing()
{
    QStringList absent;
    for (const auto *program : { "kwin_wayland", "plasmashell" }) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            absent << QLatin1String(program);
    }
    if (kded().isEmpty())
        absent << QStringLiteral("kded6 or kded5");
    if (activityManager().isEmpty())
        absent << QStringLiteral("kactivitymanagerd");
    return absent.join(QStringLiteral(", "));
}

bool HeadlessPlasma::startPart(
    const QString &program, const QStringList &arguments, const QString &log)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(m_runtime.filePath(log));
    process->start(program, arguments);
    const bool started = process->waitForStarted(5000);
    if (!started)
        m_error = program + QStringLiteral(" did not start: ") + process->errorString();
    m_parts.push_back(std::move(process));
    return started;
}

bool HeadlessPlasma::start()
{
    const auto absent = missing();
    if (!absent.isEmpty()) {
        m_error = QStringLiteral("not installed: ") + absent;
        return false;
    }
    if (!m_runtime.isValid()) {
        m_error = QStringLiteral("no runtime folder for Plasma");
        return false;
    }
    const QDir root(m_runtime.path());
    for (const auto *folder : { "runtime", "config", "data", "cache", "state" })
        root.mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_environment = QProcessEnvironment::systemEnvironment();
    for (const auto *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER" })
        m_environment.remove(QLatin1String(name));
    m_environment.insert(QStringLiteral("HOME"), root.path());
    m_environment.insert(
        QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    m_environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    m_environment.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("state")));
    m_environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    m_environment.insert(QStringLiteral("KDE_FULL_SESSION"), QStringLiteral("true"));
    m_environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    m_environment.insert(
        QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    // Nothing of the tests' sanitizers in Plasma's own programs.
    m_environment.remove(QStringLiteral("LD_PRELOAD"));

    const auto socket = QStringLiteral("wayland-tallyglass");
    if (!startPart(QStringLiteral("kwin_wayland"),
            { QStringLiteral("--virtual"), QStringLiteral("--no-lockscreen"),
                QStringLiteral("--no-global-shortcuts"), QStringLiteral("--socket"), socket,
                QStringLiteral("--width"), QString::number(outputWidth), QStringLiteral("--height"),
                QString::number(outputHeight) },
            QStringLiteral("kwin.log")))
        return false;
    m_display = root.filePath(QStringLiteral("runtime/")) + socket;
    QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(m_display) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!QFileInfo::exists(m_display)) {
        m_error = QStringLiteral("KWin made no Wayland socket");
        return false;
    }
    m_environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return startPart(kded(), {}, QStringLiteral("kded.log")) && loadTrayWatcher()
        && startPart(activityManager(), {}, QStringLiteral("kactivitymanagerd.log"))
        && startPart(QStringLiteral("plasmashell"), { QStringLiteral("--no-respawn") },
            QStringLiteral("plasmashell.log"));
}

// A Plasma session's start-up has kded load the watcher; plasmashell alone
// does not.
bool HeadlessPlasma::loadTrayWatcher()
{
    const auto service = QStringLiteral("org.kde.") + QFileInfo(kded()).fileName();
    auto *bus = QDBusConnection::sessionBus().interface();
    QDeadlineTimer deadline(15000);
    while (!bus->isServiceRegistered(service) && !deadline.hasExpired())
        QThread::msleep(50);
    auto call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/kded"), service, QStringLiteral("loadModule"));
    call << QStringLiteral("statusnotifierwatcher");
    const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    if (!reply.arguments().value(0).toBool()) {
        m_error = QStringLiteral("kded did not load the tray's watcher: ") + reply.errorMessage();
        return false;
    }
    return true;
}

void HeadlessPlasma::stop()
{
    // The shell first, KWin last.
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) {
        auto &process = **part;
        if (process.state() == QProcess::NotRunning)
            continue;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }
    m_parts.clear();
}

QProcessEnvironment HeadlessPlasma::environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return environment;
}

QList<HeadlessPlasma::Window> HeadlessPlasma::windowsOf(qint64 pid)
{
    // The script prints to KWin's log, between lines of its own mark.
    const auto mark = QStringLiteral("tallyglass-windows-%1").arg(++m_scripts);
    const auto path = m_runtime.filePath(mark + QStringLiteral(".js"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QStringLiteral(R"(
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {
    if (w.pid === %1) {
        const g = w.frameGeometry;
        print("%2 " + (w.dock ? 1 : 0) + " " + g.x + " " + g.y + " " + g.width + " " + g.height);
    }
}
print("%2 end");
)")
                     .arg(pid)
                     .arg(mark)
                     .toUtf8());
    script.close();
    auto load = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"),
        QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
        QStringLiteral("loadScript"));
    load << path << mark;
    QDBusConnection::sessionBus().call(load, QDBus::Block, 5000);
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
            QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("start")),
        QDBus::Block, 5000);
    QList<Window> windows;
    QFile log(m_runtime.filePath(QStringLiteral("kwin.log")));
    QDeadlineTimer deadline(5000);
    bool ended = false;
    while (!ended && !deadline.hasExpired()) {
        QThread::msleep(20);
        windows.clear();
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const auto lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        log.close();
        for (const auto &line : lines) {
            const auto words = line.section(mark + QLatin1Char(' '), 1).split(QLatin1Char(' '));
            if (!line.contains(mark + QLatin1Char(' ')))
                continue;
            if (words.value(0) == QLatin1String("end")) {
                ended = true;
                break;
            }
            if (words.size() == 5)
                windows.append(
                    { QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt()),
                        words[0] == QLatin1String("1") });
        }
    }
    auto unload = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"),
        QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
        QStringLiteral("unloadScript"));
    unload << mark;
    QDBusConnection::sessionBus().call(unload, QDBus::Block, 5000);
    return windows;
}

qint64 HeadlessPlasma::shellPid() const
{
    return m_parts.empty() ? 0 : m_parts.back()->processId();
}

QRect HeadlessPlasma::trayArea()
{
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"),
        QStringLiteral("/PlasmaShell"), QStringLiteral("org.kde.PlasmaShell"),
        QStringLiteral("evaluateScript"));
    call << QStringLiteral(R"(
for (const panel of panels()) {
    for (const widget of panel.widgets("org.kde.plasma.systemtray")) {
        const g = widget.geometry;
        print(g.x + " " + g.y + " " + g.width + " " + g.height);
    }
})");
    const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    const auto words = reply.arguments().value(0).toString().simplified().split(QLatin1Char(' '));
    if (words.size() < 4)
        return {};
    // Within the panel's window.
    for (const auto &window : windowsOf(shellPid())) {
        if (window.dock)
            return QRect(window.geometry.x() + int(words[0].toDouble()),
                window.geometry.y() + int(words[1].toDouble()), int(words[2].toDouble()),
                int(words[3].toDouble()));
    }
    return {};
}

} // namespace Tallyglass::Test
