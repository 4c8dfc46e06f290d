#include "AppUpdater.h"
#include "SingleInstance.h"
#include "TallyglassApp.h"
#include "UsageStore.h"
#include "XdgUrlOpener.h"

#include <QApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)

using namespace Tallyglass;

namespace {

QCoro::Task<> shutDownAndQuit(QPointer<UsageStore> store)
{
    if (store)
        co_await store->shutdown();
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyglass"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyglass"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYGLASS_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("dev.tallyglass.Tallyglass"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The panel is small and shown briefly: drawn in software it needs no GL
    // context, which would cost far more memory than the drawing.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    SingleInstance instance(QDBusConnection::sessionBus());
    if (!instance.claim())
        return 0;

    UsageStore store(UsageStore::applicationOptions());
    if (!TallyglassApp::underTestHarness())
        AppUpdater::shared(); // starts its daily check when a feed is configured
    TallyglassApp tray(&store, std::make_unique<XdgUrlOpener>(), TallyglassApp::Options {});
    QObject::connect(&instance, &SingleInstance::showRequested, &tray, &TallyglassApp::showPanel);
    QObject::connect(&tray, &TallyglassApp::quitRequested, &app,
        [&store] { [[maybe_unused]] auto task = shutDownAndQuit(&store); });
    tray.start();
    return QApplication::exec();
}
