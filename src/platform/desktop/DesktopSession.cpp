#include "DesktopSession.h"

#include <QGuiApplication>
#include <QStandardPaths>

namespace Tallyglass {

DesktopSession::DesktopSession(
    QByteArrayView currentDesktop, QStringView platformName, QByteArrayView disableQtDecorations)
    : m_wayland(platformName.startsWith(u"wayland"))
    , m_x11(platformName == u"xcb")
    , m_qtDrawsTitleBars(disableQtDecorations.toByteArray().toInt() == 0)
{
    for (const auto &name : currentDesktop.toByteArray().split(':')) {
        m_gnome = m_gnome || name.compare("GNOME", Qt::CaseInsensitive) == 0;
        m_kde = m_kde || name.compare("KDE", Qt::CaseInsensitive) == 0;
    }
}

DesktopSession DesktopSession::fromEnvironment()
{
    return DesktopSession(qgetenv("XDG_CURRENT_DESKTOP"), QGuiApplication::platformName(),
        qgetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
}

bool DesktopSession::windowsDrawOwnTitleBars() const
{
    return m_wayland && !desktopDrawsTitleBars() && !m_qtDrawsTitleBars;
}

QStringList DesktopSession::notificationSettingsCommand() const
{
    QStringList command;
    if (m_kde)
        command = { QStringLiteral("systemsettings"), QStringLiteral("kcm_notifications") };
    else if (m_gnome)
        command = { QStringLiteral("gnome-control-center"), QStringLiteral("notifications") };
    if (command.isEmpty() || QStandardPaths::findExecutable(command.first()).isEmpty())
        return {};
    return command;
}

} // namespace Tallyglass
