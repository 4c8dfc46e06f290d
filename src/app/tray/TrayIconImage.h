#pragma once

#include "TrayLabel.h"

#include <QColor>
#include <QImage>

namespace Tallyglass {

// Draws the tray label as a square image: the cloud alone fills it; with a
// percentage the cloud sits above the text, which is as large as the width
// allows, so it stays legible at a tray's 22 to 32 pixels.
QImage trayIconImage(const TrayLabel &label, int size, QColor color, qreal devicePixelRatio = 1);

} // namespace Tallyglass
