#include "WidgetHost.h"
#include "XdgUrlOpener.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQuickWindow>

using namespace Tallyglass;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyglass-widgets"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyglass Widgets"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    XdgUrlOpener opener;
    WidgetHost host(&opener);
    if (host.loadPlugins() == 0) {
        qCritical("No widgets found in %s", qPrintable(WidgetHost::pluginFolder()));
        return 1;
    }
    host.listenForBroadcast();
    host.restore();
    if (host.placements().isEmpty()) {
        // A first start places one widget of the first kind, so that there is
        // something to right-click.
        const auto kind = host.kinds().first();
        const auto screen = QGuiApplication::primaryScreen()->availableGeometry();
        host.add(kind, QStringLiteral("small"), screen.topRight() + QPoint(-194, 24));
    }
    return QApplication::exec();
}
