#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace Tallyglass {

// Draws Qt Quick in software unless the user chose a backend
// (QT_QUICK_BACKEND), and turns Qt's Wayland title bars off unless the user
// asked for them (QT_WAYLAND_DISABLE_WINDOWDECORATION): the panel and the
// widgets are small and change rarely, and a GL context would cost far more
// memory than the drawing. Called before the application object is made.
void useSoftwareRendering();

// Whether the desktop named in XDG_CURRENT_DESKTOP draws the windows' title
// bars itself on Wayland.
bool desktopDrawsTitleBars(QByteArrayView currentDesktop);

// Whether the windows must draw title bars of their own so that they can be
// moved and closed: on Wayland where neither the desktop (named in
// XDG_CURRENT_DESKTOP) nor Qt (QT_WAYLAND_DISABLE_WINDOWDECORATION) draws them.
bool windowsDrawOwnTitleBars(
    QStringView platform, QByteArrayView currentDesktop, QByteArrayView disableQtDecorations);

} // namespace Tallyglass
