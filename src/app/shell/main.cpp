#include "AppPreferences.h"
#include "AppUpdater.h"
#include "CompositorTitleBars.h"
#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "DesktopSession.h"
#include "DesktopStyle.h"
#include "FreedesktopNotifier.h"
#include "Network.h"
#include "PrivateModule.h"
#include "SingleInstance.h"
#include "StatusNotifierItem.h"
#include "Storage.h"
#include "TallyglassApp.h"
#include "Translations.h"
#include "UsageAlerts.h"
#include "UsageStore.h"
#include "WidgetsApplication.h"
#include "WindowsModule.h"
#include "XdgAutostart.h"
#include "XdgUrlOpener.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>

using namespace Tallyglass;

namespace {

QCoro::Task<> shutDownAndQuit(QPointer<UsageStore> store)
{
    if (store)
        co_await store->shutdown();
    QCoreApplication::quit();
}

// The entry of one of the program's modules; a program installed without it
// cannot go on.
template<typename Entry> Entry loadModule(const char *fileName, const char *entryName)
{
    QString problem;
    void *entry = PrivateModule::entry(fileName, entryName, &problem);
    if (!entry)
        qFatal("Tallyglass is not installed whole: %s", qPrintable(problem));
    return reinterpret_cast<Entry>(entry);
}

// KDE's Qt Quick style, where the windows will use it, needs a QApplication,
// which cannot be made later; elsewhere QtWidgets is not even loaded.
std::unique_ptr<QGuiApplication> makeApplication(int &argc, char **argv)
{
    if (!DesktopStyle::needsWidgets())
        return std::make_unique<QGuiApplication>(argc, argv);
    const auto make = loadModule<WidgetsApplication::Entry>(
        WidgetsApplication::fileName, WidgetsApplication::entryName);
    return std::unique_ptr<QGuiApplication>(make(argc, argv));
}

} // namespace

int main(int argc, char *argv[])
{
    leaveTitleBarsToCompositor();
    const auto app = makeApplication(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tallyglass"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tallyglass"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TALLYGLASS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("dev.tallyglass.Tallyglass"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Translations::install();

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
    // The updater starts its daily check when a feed is configured.
    AppUpdater updater(&network, AppUpdater::configuredSource(), &preferences,
        std::make_unique<FreedesktopNotifier>(bus), std::make_unique<XdgUrlOpener>(),
        AppUpdater::Options {});
    auto makeWindows = [&](AppWindows::Requests requests) {
        AppWindows::Parts parts { &store, &preferences, &alerts, &updater, session,
            std::make_unique<XdgUrlOpener>(),
            std::make_unique<XdgAutostart>(QCoreApplication::applicationFilePath()),
            std::move(requests) };
        const auto make
            = loadModule<WindowsModule::Entry>(WindowsModule::fileName, WindowsModule::entryName);
        return std::unique_ptr<AppWindows>(make(parts));
    };
    TallyglassApp tray(&store, &preferences, session, std::make_unique<XdgUrlOpener>(),
        std::make_unique<StatusNotifierItem>(
            bus, QStringLiteral("tallyglass"), QGuiApplication::applicationDisplayName()),
        std::make_unique<FreedesktopNotifier>(bus), makeWindows);
    QObject::connect(&instance, &SingleInstance::showRequested, &tray, &TallyglassApp::showPanel);
    QObject::connect(&tray, &TallyglassApp::quitRequested, app.get(),
        [&store] { [[maybe_unused]] auto task = shutDownAndQuit(&store); });
    tray.start();
    return QGuiApplication::exec();
}
