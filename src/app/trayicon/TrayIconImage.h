#pragma once

#include "TrayLabel.h"

#include <QImage>

namespace Tallyglass {

// Draws the tray label as a square image: the cloud alone fills it; with a
// percentage the cloud sits above the text, which is as large as the width
// allows, so it stays legible at a tray's 22 to 32 pixels; where it would be
// too small to read, the per cent sign goes, then the text, so that 16 px
// icons (which waybar and GNOME draw) show the cloud alone. Bars are dark or
// light and hosts do not recolour pixmaps: the glyph and text are light with
// a dark outline, legible on either; from 85% they are amber, at every size.
QImage trayIconImage(const TrayLabel &label, int size, qreal devicePixelRatio = 1);

} // namespace Tallyglass
