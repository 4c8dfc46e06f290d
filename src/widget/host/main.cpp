#include "ButtonKeys.h"
#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "SingleInstance.h"
#include "SoftwareRendering.h"
#include "Storage.h"
#include "Translations.h"
#include "WidgetHost.h"
#include "XdgUrlOpener.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>

using namespace Tallyglass;

int main(int argc, char *argv[])
{
    useSoftwareRendering();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyglass-widgets"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyglass Widgets"));
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::install();
    ButtonKeys buttonKeys;
    app.installEventFilter(&buttonKeys);

    // Launched again (from the application menu, say): the running host opens
    // its gallery instead of a second set of the same widgets appearing.
    SingleInstance instance(QDBusConnection::sessionBus(), SingleInstance::widgetsName());
    if (!instance.claim())
        return 0;

    DesktopColorScheme colorScheme(QDBusConnection::sessionBus());
    DesktopAppearance appearance(&colorScheme);
    XdgUrlOpener opener;
    // The plug-ins find the files they share with the app themselves.
    WidgetHost host(Storage::fromEnvironment().widgetPlacements, &opener);
    if (host.loadPlugins() == 0) {
        qCritical("No widgets found in %s", qPrintable(WidgetHost::pluginFolder()));
        return 1;
    }
    host.listenForBroadcast();
    host.restore();
    const auto corner
        = QGuiApplication::primaryScreen()->availableGeometry().topRight() + QPoint(-194, 24);
    if (host.placements().isEmpty()) {
        // A first start places one widget of the first kind, so that there is
        // something to right-click.
        host.add(host.kinds().first(), QStringLiteral("small"), corner);
    }
    QObject::connect(&instance, &SingleInstance::showRequested, &host,
        [&host, corner] { host.openGallery(corner); });
    return QApplication::exec();
}
