#include "CompositorTitleBars.h"

#include <QByteArray>

namespace Tallyglass {

void leaveTitleBarsToCompositor()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    // On Wayland, Qt 6.4 asks its EGL buffer integration whether it may draw
    // title bars, which maps the whole GL stack (Mesa, LLVM: about 50 MB)
    // although nothing is drawn with it. The compositor draws them, or, where
    // it does not (GNOME), the windows draw their own; a user who wants Qt's
    // sets the variable to 0.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace Tallyglass
