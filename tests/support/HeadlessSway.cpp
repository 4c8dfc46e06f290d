#include "HeadlessSway.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace Tallyglass::Test {

namespace {

bool hasWindow(const QJsonObject &node, const QString &title, bool focused)
{
    if (node.value(QLatin1String("name")).toString() == title
        && node.value(QLatin1String("visible")).toBool()
        && (!focused || node.value(QLatin1String("focused")).toBool()))
        return true;
    for (const auto *children : { "nodes", "floating_nodes" }) {
        for (const auto &child : node.value(QLatin1String(children)).toArray()) {
            if (hasWindow(child.toObject(), title, focused))
                return true;
        }
    }
    return false;
}

QRect rectOf(const QJsonObject &node, const QString &title)
{
    if (node.value(QLatin1String("name")).toString() == title
        && node.value(QLatin1String("visible")).toBool()) {
        const auto rect = node.value(QLatin1String("rect")).toObject();
        return { rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
            rect.value(QLatin1String("width")).toInt(),
            rect.value(QLatin1String("height")).toInt() };
    }
    for (const auto *children : { "nodes", "floating_nodes" }) {
        for (const auto &child : node.value(QLatin1String(children)).toArray()) {
            const auto found = rectOf(child.toObject(), title);
            if (found.isValid())
                return found;
        }
    }
    return {};
}

} // namespace

HeadlessSway::~HeadlessSway()
{
    stop();
}

bool HeadlessSway::start()
{
    if (!m_runtime.isValid()) {
        m_error = QStringLiteral("no runtime folder for sway");
        return false;
    }
    const auto runtime = m_runtime.path();
    QFile config(runtime + QStringLiteral("/config"));
    if (!config.open(QIODevice::WriteOnly)
        || config.write("xwayland disable\noutput HEADLESS-1 resolution 1280x800\n") < 0) {
        m_error = QStringLiteral("cannot write sway's configuration");
        return false;
    }
    config.close();

    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto *name :
        { "DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), runtime);
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    m_sway.setProcessEnvironment(environment);
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    m_sway.setStandardOutputFile(runtime + QStringLiteral("/sway.log"));
    const QStringList arguments { QStringLiteral("-c"), config.fileName() };
    if (geteuid() == 0) {
        const auto *nobody = getpwnam("nobody");
        if (!nobody
            || chown(QFile::encodeName(runtime).constData(), nobody->pw_uid, nobody->pw_gid) != 0
            || chown(
                   QFile::encodeName(config.fileName()).constData(), nobody->pw_uid, nobody->pw_gid)
                != 0) {
            m_error = QStringLiteral("cannot hand sway's runtime folder to nobody");
            return false;
        }
        m_sway.start(QStringLiteral("setpriv"),
            QStringList { QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                QStringLiteral("sway") }
                + arguments);
    } else {
        m_sway.start(QStringLiteral("sway"), arguments);
    }
    if (!m_sway.waitForStarted(5000)) {
        m_error = QStringLiteral("sway did not start: ") + m_sway.errorString();
        return false;
    }
    // Sway makes its IPC socket last, once its Wayland socket takes clients.
    const QDir folder(runtime);
    QDeadlineTimer deadline(10000);
    while (m_ipc.isEmpty() && m_sway.state() == QProcess::Running && !deadline.hasExpired()) {
        QThread::msleep(20);
        const auto ipc
            = folder.entryList({ QStringLiteral("sway-ipc.*.sock") }, QDir::Files | QDir::System);
        const auto wayland
            = folder.entryList({ QStringLiteral("wayland-?") }, QDir::Files | QDir::System);
        if (!ipc.isEmpty() && !wayland.isEmpty()) {
            m_ipc = folder.filePath(ipc.first());
            m_display = folder.filePath(wayland.first());
        }
    }
    if (m_ipc.isEmpty()) {
        QFile log(runtime + QStringLiteral("/sway.log"));
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("sway did not come up: ") + QString::fromLocal8Bit(log.readAll());
        stop();
        return false;
    }
    return true;
}

void HeadlessSway::stop()
{
    if (m_sway.state() == QProcess::NotRunning)
        return;
    m_sway.terminate();
    if (!m_sway.waitForFinished(5000))
        m_sway.kill();
    m_sway.waitForFinished(2000);
}

QProcessEnvironment HeadlessSway::environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return environment;
}

QStringList HeadlessSway::messageArguments(const QStringList &arguments) const
{
    return QStringList { QStringLiteral("-s"), m_ipc } + arguments;
}

QByteArray HeadlessSway::message(const QStringList &arguments) const
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), messageArguments(arguments));
    if (!swaymsg.waitForFinished(5000) || swaymsg.exitCode() != 0)
        return {};
    return swaymsg.readAllStandardOutput();
}

bool HeadlessSway::windowShown(const QString &title, bool focused) const
{
    const auto tree
        = message({ QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree") });
    return hasWindow(QJsonDocument::fromJson(tree).object(), title, focused);
}

QRect HeadlessSway::windowRect(const QString &title) const
{
    const auto tree
        = message({ QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree") });
    return rectOf(QJsonDocument::fromJson(tree).object(), title);
}

QImage HeadlessSway::screenshot(const QRect &area) const
{
    QProcess grim;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    grim.setProcessEnvironment(environment);
    // Uncompressed: a PNG of the whole output takes grim most of a second on
    // a busy machine.
    QStringList arguments { QStringLiteral("-t"), QStringLiteral("ppm") };
    if (area.isValid()) {
        arguments << QStringLiteral("-g")
                  << QStringLiteral("%1,%2 %3x%4")
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height());
    }
    grim.start(QStringLiteral("grim"), arguments << QStringLiteral("-"));
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0)
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PPM");
}

bool HeadlessSway::drawsIn(const QRect &area) const
{
    return drawnRect(area).isValid();
}

QRect HeadlessSway::drawnRect(const QRect &area) const
{
    const auto image = screenshot(area);
    if (image.isNull())
        return {};
    const auto background = image.pixel(0, 0);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    if (drawn.isNull())
        return {};
    // The picture has the output's pixels, scale of them to a logical one.
    const int scale = std::max(1, image.width() / area.width());
    return { area.x() + drawn.x() / scale, area.y() + drawn.y() / scale,
        (drawn.width() + scale - 1) / scale, (drawn.height() + scale - 1) / scale };
}

} // namespace Tallyglass::Test
