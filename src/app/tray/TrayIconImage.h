#pragma once

#include "TrayLabel.h"

#include <QImage>

namespace Tallyglass {

// Draws the tray label as a square image: the cloud alone fills it; with a
// percentage the cloud sits above the text, which is as large as the width
// allows, so it stays legible at a tray's 22 to 32 pixels. Bars are dark or
// light and hosts do not recolour pixmaps: the glyph and text are light with
// a dark outline, legible on either.
QImage trayIconImage(const TrayLabel &label, int size, qreal devicePixelRatio = 1);

} // namespace Tallyglass
