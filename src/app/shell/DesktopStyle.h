#pragma once

#include <QString>

namespace Tallyglass::DesktopStyle {

// The Qt Quick style the windows use unless the user chose one
// (QT_QUICK_CONTROLS_STYLE): KDE's own where it is installed, else Fusion,
// which takes the desktop's palette.
QString automatic();
// Whether the style the windows will use, the user's or the automatic one,
// is KDE's, which draws with QtWidgets' styles and so needs a QApplication:
// one that must be made at start, before anything else.
bool needsWidgets();

} // namespace Tallyglass::DesktopStyle
