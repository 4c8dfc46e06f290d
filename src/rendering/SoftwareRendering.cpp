#include "SoftwareRendering.h"

#include <QQuickWindow>

namespace Tallyglass {

void useSoftwareRendering()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // On Wayland, Qt 6.4 asks its EGL buffer integration whether it may draw
    // title bars, which maps the whole GL stack (Mesa, LLVM: about 50 MB)
    // although nothing is drawn with it. Where the compositor draws them, Qt's
    // are not needed; a user who wants Qt's sets the variable to 0.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")
        && desktopDrawsTitleBars(qgetenv("XDG_CURRENT_DESKTOP")))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

bool desktopDrawsTitleBars(QByteArrayView currentDesktop)
{
    // GNOME's compositor leaves title bars to the applications: without Qt's,
    // the settings window and the gallery could be neither moved nor closed.
    for (const auto &name : currentDesktop.toByteArray().split(':')) {
        if (name.compare("GNOME", Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

} // namespace Tallyglass
