#pragma once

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

// The tallest the panel may be on a screen with this available area: all of
// it but the margins.
int panelHeightLimit(QRect available);

// The screen edges the panel is anchored to where the compositor places it
// in a corner (Wayland's layer shell): the two that meet in the corner
// panelPosition() would choose.
Qt::Edges panelCorner(QRect anchor, QRect screen, QRect available);

// The distance the panel keeps from the edges of the available area.
constexpr int panelMargin = 8;

} // namespace Tallyglass
