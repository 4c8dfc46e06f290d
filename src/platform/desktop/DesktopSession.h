#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

namespace Tallyglass {

// The desktop session a program runs in, as its environment names it: the
// desktop (XDG_CURRENT_DESKTOP, a colon-separated list), the window system
// (Qt's platform plug-in) and whether Qt draws Wayland title bars
// (QT_WAYLAND_DISABLE_WINDOWDECORATION). Each program's main reads it once,
// after its application object is made, and passes it on.
class DesktopSession
{
public:
    DesktopSession(QByteArrayView currentDesktop, QStringView platformName,
        QByteArrayView disableQtDecorations);

    static DesktopSession fromEnvironment();

    bool isGnome() const { return m_gnome; }
    bool isKde() const { return m_kde; }
    bool isWayland() const { return m_wayland; }
    bool isX11() const { return m_x11; }

    // Whether the desktop draws the windows' title bars on Wayland: GNOME's
    // compositor leaves them to the applications.
    bool desktopDrawsTitleBars() const { return !m_gnome; }
    // Whether the windows must draw title bars of their own so that they can
    // be moved and closed: on Wayland where neither the desktop nor Qt draws
    // them.
    bool windowsDrawOwnTitleBars() const;

    // The desktop's notification settings as a program and its arguments;
    // empty where the desktop is not known or that program is not installed.
    QStringList notificationSettingsCommand() const;

private:
    bool m_gnome = false;
    bool m_kde = false;
    bool m_wayland = false;
    bool m_x11 = false;
    bool m_qtDrawsTitleBars = true;
};

} // namespace Tallyglass
