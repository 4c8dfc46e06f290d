#include "AppPreferences.h"
#include "AppUpdater.h"
#include "ButtonKeys.h"
#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "DesktopFacilities.h"
#include "DesktopSession.h"
#include "FreedesktopNotifier.h"
#include "Network.h"
#include "SecretTextAccessible.h"
#include "SingleInstance.h"
#include "SoftwareRendering.h"
#include "StatusNotifierItem.h"
#include "Storage.h"
#include "TallyglassApp.h"
#include "Translations.h"
#include "UsageAlerts.h"
#include "UsageStore.h"
#include "XdgAutostart.h"
#include "XdgUrlOpener.h"

#include <QApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_WelcomePlugin)

using namespace Tallyglass;

namespace {

QCoro::Task<> shutDownAndQuit(QPointer<UsageStore> store)
{
    if (store)
        co_await store->shutdown();
    QCoreApplication::quit();
}

// KDE's own Qt Quick style where it is installed, else Fusion, which takes
// the desktop's palette; a style the user chose stays.
void useDesktopStyle()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        return;
    const QDir qml(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    QQuickStyle::setStyle(qml.exists(QStringLiteral("org/kde/desktop"))
            ? QStringLiteral("org.kde.desktop")
            : QStringLiteral("Fusion"));
}

} // namespace

int main(int argc, char *argv[])
{
    useSoftwareRendering();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyglass"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyglass"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYGLASS_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("dev.tallyglass.Tallyglass"));
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::install();
    SecretTextAccessible::install();
    ButtonKeys buttonKeys;
    app.installEventFilter(&buttonKeys);
    useDesktopStyle();

    SingleInstance instance(QDBusConnection::sessionBus(), SingleInstance::trayName());
    if (!instance.claim())
        return 0;

    const auto session = DesktopSession::fromEnvironment();
    const auto bus = QDBusConnection::sessionBus();
    Network network;
    DesktopColorScheme colorScheme(bus);
    DesktopAppearance appearance(&colorScheme);
    const auto storage = Storage::fromEnvironment();
    // The preferences file: the user's choices and the alert engine's own
    // bookkeeping.
    AppPreferences preferences(storage.preferences);
    UsageAlerts alerts(storage.preferences, std::make_unique<FreedesktopNotifier>(bus),
        std::make_unique<XdgUrlOpener>(), &QDateTime::currentDateTimeUtc);
    UsageStore store(storage, UsageStore::applicationOptions(&network, &alerts));
    DesktopFacilities desktop(std::make_unique<XdgUrlOpener>(),
        std::make_unique<XdgAutostart>(QCoreApplication::applicationFilePath()), session);
    TallyglassApp tray(&store, &preferences, &alerts, &desktop, session,
        std::make_unique<XdgUrlOpener>(),
        std::make_unique<StatusNotifierItem>(
            bus, QStringLiteral("tallyglass"), QApplication::applicationDisplayName()),
        std::make_unique<FreedesktopNotifier>(bus));
    // The updater starts its daily check when a feed is configured.
    AppUpdater updater(&network, AppUpdater::configuredSource(), &preferences,
        std::make_unique<FreedesktopNotifier>(bus), std::make_unique<XdgUrlOpener>(),
        AppUpdater::Options {});
    tray.setUpdater(&updater);
    QObject::connect(&instance, &SingleInstance::showRequested, &tray, &TallyglassApp::showPanel);
    QObject::connect(&tray, &TallyglassApp::quitRequested, &app,
        [&store] { [[maybe_unused]] auto task = shutDownAndQuit(&store); });
    tray.start();
    return QApplication::exec();
}
