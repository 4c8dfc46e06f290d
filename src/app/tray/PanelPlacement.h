#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Tallyglass {

// Where the panel's top-left corner goes. Next to anchor (the tray icon, or
// where it was clicked) when known: below it in the upper half of the screen,
// above it in the lower half. Otherwise in the corner of the available area
// nearest the desktop's panel (taskbar), top right when none is seen. Always
// inside available, 8 pixels from its edges.
QPoint panelPosition(QSize panel, QRect anchor, QRect screen, QRect available);

} // namespace Tallyglass
