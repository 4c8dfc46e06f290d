#pragma once

class QWindow;

namespace Tallyglass::DesktopLayer {

// Asks an X11 window manager to leave a window out of the taskbar and the
// pager (Qt's flags keep it below, but have no word for these): best called
// before the window is first shown. Does nothing on other platforms.
void keepOutOfTaskbar(QWindow *window);

} // namespace Tallyglass::DesktopLayer
