#pragma once

namespace Tallyglass {

// Turns Qt's Wayland title bars off unless the user asked for them
// (QT_WAYLAND_DISABLE_WINDOWDECORATION) or chose a Qt Quick backend
// (QT_QUICK_BACKEND). Called before the application object is made.
void leaveTitleBarsToCompositor();

} // namespace Tallyglass
