#include "AppPreferences.h"
#include "AppUpdater.h"
#include "CompositorTitleBars.h"
#include "DesktopAppearance.h"
#include "DesktopColorScheme.h"
#include "DesktopSession.h"
#include "FreedesktopNotifier.h"
#include "Network.h"
#include "SingleInstance.h"
#include "StatusNotifierItem.h"
#include "Storage.h"
#include "TallyglassApp.h"
#include "Translations.h"
#include "UsageAlerts.h"
#include "UsageStore.h"
#include "WindowsModule.h"
#include "XdgAutostart.h"
#include "XdgUrlOpener.h"

#include <QApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <dlfcn.h>

using namespace Tallyglass;

namespace {

QCoro::Task<> shutDownAndQuit(QPointer<UsageStore> store)
{
    if (store)
        co_await store->shutdown();
    QCoreApplication::quit();
}

// The windows' module, beside the private libraries; a program installed
// without it cannot go on.
WindowsModule::Entry loadWindows()
{
    const auto path = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" TALLYGLASS_PRIVATE_LIBS_FROM_BIN "/")
        + QLatin1String(WindowsModule::fileName);
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    void *make = module ? dlsym(module, WindowsModule::entryName) : nullptr;
    if (!make)
        qFatal("Tallyglass is not installed whole: %s", dlerror());
    return reinterpret_cast<WindowsModule::Entry>(make);
}

} // namespace

int main(int argc, char *argv[])
{
    leaveTitleBarsToCompositor();
    // KDE's Qt Quick style, which the windows use where it is installed,
    // needs a QApplication, and it cannot be made later.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyglass"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyglass"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYGLASS_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("dev.tallyglass.Tallyglass"));
    QApplication::setQuitOnLastWindowClosed(false);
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
        return std::unique_ptr<AppWindows>(loadWindows()(parts));
    };
    TallyglassApp tray(&store, &preferences, session, std::make_unique<XdgUrlOpener>(),
        std::make_unique<StatusNotifierItem>(
            bus, QStringLiteral("tallyglass"), QApplication::applicationDisplayName()),
        std::make_unique<FreedesktopNotifier>(bus), makeWindows);
    QObject::connect(&instance, &SingleInstance::showRequested, &tray, &TallyglassApp::showPanel);
    QObject::connect(&tray, &TallyglassApp::quitRequested, &app,
        [&store] { [[maybe_unused]] auto task = shutDownAndQuit(&store); });
    tray.start();
    return QApplication::exec();
}
