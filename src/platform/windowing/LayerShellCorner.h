#pragma once

#include <QMargins>
#include <Qt>

class QWindow;

namespace Tallyglass {

class DesktopSession;

// Hands window, before it is first shown, to the compositor's layer shell
// (Wayland), which keeps it in the screen corner where the two edges meet,
// by margins from them, clear of the bars. False where that is not to
// be had: built without LayerShellQt, or the session is not on Wayland. A
// compositor without the layer shell shows the window as an ordinary one.
bool anchorInCorner(
    const DesktopSession &session, QWindow *window, Qt::Edges corner, QMargins margins);

} // namespace Tallyglass
