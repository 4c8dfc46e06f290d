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
    // although nothing is drawn with it. The compositor draws them, or, where
    // it does not (GNOME), the windows draw their own; a user who wants Qt's
    // sets the variable to 0.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

bool desktopDrawsTitleBars(QByteArrayView currentDesktop)
{
    // GNOME's compositor leaves title bars to the applications.
    for (const auto &name : currentDesktop.toByteArray().split(':')) {
        if (name.compare("GNOME", Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool windowsDrawOwnTitleBars(
    QStringView platform, QByteArrayView currentDesktop, QByteArrayView disableQtDecorations)
{
    if (platform != u"wayland" || desktopDrawsTitleBars(currentDesktop))
        return false;
    // Qt draws its own title bars unless told not to.
    return disableQtDecorations.toByteArray().toInt() != 0;
}

} // namespace Tallyglass
