#pragma once

class QWindow;

namespace Tallyglass::DesktopLayer {

// Asks an X11 window manager to leave a shown window out of the taskbar and
// the pager (Qt's flags keep it below, but have no word for these). Does
// nothing on other platforms.
void keepOutOfTaskbar(QWindow *window);

} // namespace Tallyglass::DesktopLayer
