#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace Tallyglass {

// Where the panel's top-left corner goes. Next to anchor (the tray icon, or
// where it was clicked) when known: below it in the upper half of the screen,
// above it in the lower half. Otherwise in the corner of the available area
// nearest the desktop's panel (taskbar), top right when none is seen. Always
// inside available, 8 pixels from its edges.
QPoint panelPosition(QSize panel, QRect anchor, QRect screen, QRect available);

// The tallest the panel may be on screen with this available area: all of
// it but the margins. Where the available area is the whole screen, Qt may
// not know of the bars (Wayland tells clients nothing of them, and the
// compositor centres the window): then room for a bar of barAllowance pixels
// is left at the top and at the bottom as well.
int panelHeightLimit(QRect screen, QRect available);

// The layer shell's margins for the panel (Wayland, anchored in the corner
// panelCorner() chose): panelMargin from the edges the bars leave, and
// where anchor is known, the panel's side edges where panelPosition() would
// put them, so that it opens by the icon.
QMargins panelLayerMargins(QSize panel, QRect anchor, QRect screen);

// The screen edges the panel is anchored to where the compositor places it
// in a corner (Wayland's layer shell): the two that meet in the corner
// panelPosition() would choose.
Qt::Edges panelCorner(QRect anchor, QRect screen, QRect available);

// The distance the panel keeps from the edges of the available area.
constexpr int panelMargin = 8;
// The height of a bar Qt may not know of: waybar's default is 30 pixels,
// GNOME's top bar 32.
constexpr int barAllowance = 40;

} // namespace Tallyglass
