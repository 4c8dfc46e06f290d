#include "SoftwareRendering.h"

#include "CompositorTitleBars.h"

#include <QQuickWindow>

namespace Tallyglass {

void useSoftwareRendering()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    leaveTitleBarsToCompositor();
}

} // namespace Tallyglass
