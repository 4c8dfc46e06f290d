#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Tallyglass {

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Couldn't change %1: %2").arg(path, reason);
}

// An Exec argument quoted as the Desktop Entry Specification asks.
QString quoted(QString argument)
{
    for (const auto *special : { "\\", "\"", "`", "$" })
        argument.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + argument + QLatin1Char('"');
}

} // namespace

AutostartEntry XdgAutostart::application()
{
    return { QStringLiteral("dev.tallyglass"), QStringLiteral("Tallyglass"),
        QStringLiteral("Cloudflare Workers usage in the tray"),
        QStringLiteral("dev.tallyglass.Tallyglass"), true };
}

QString XdgAutostart::entryPath(const QString &id)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + id + QStringLiteral(".desktop");
}

XdgAutostart::XdgAutostart(QString program, AutostartEntry entry)
    : m_program(std::move(program))
    , m_entry(std::move(entry))
{ }

QByteArray XdgAutostart::text() const
{
    auto text = QStringLiteral("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=%1\n"
                               "Comment=%2\n"
                               "Exec=%3\n"
                               "Icon=%4\n"
                               "Terminal=false\n"
                               "X-GNOME-Autostart-enabled=true\n"
                               "X-GNOME-Autostart-Delay=5\n")
                    .arg(m_entry.name, m_entry.comment, quoted(m_program), m_entry.icon);
    if (m_entry.needsTray)
        text += QStringLiteral("X-KDE-autostart-after=panel\n"
                               "X-LXQt-Need-Tray=true\n");
    return text.toUtf8();
}

bool XdgAutostart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const auto line = file.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.contains('=')) {
            const auto separator = line.indexOf('=');
            if (line.left(separator).trimmed() == "Hidden"
                && line.mid(separator + 1).trimmed() == "true")
                return false;
        }
    }
    return true;
}

std::optional<QString> XdgAutostart::setEnabled(bool enabled)
{
    const auto path = entryPath();
    if (!enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return failure(path, file.errorString());
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(path, QStringLiteral("the folder cannot be created"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text()) < 0 || !file.commit())
        return failure(path, file.errorString());
    return std::nullopt;
}

} // namespace Tallyglass
