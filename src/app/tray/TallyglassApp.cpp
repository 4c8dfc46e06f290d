#include "TallyglassApp.h"

#include "PanelController.h"
#include "QmlWindowHost.h"
#include "SettingsController.h"
#include "SharedStore.h"
#include "TrayIcon.h"
#include "UrlOpener.h"
#include "UsageStore.h"
#include "WelcomeWindow.h"

#include <QQuickWindow>

namespace Tallyglass {

TallyglassApp::TallyglassApp(
    UsageStore *store, std::unique_ptr<UrlOpener> opener, Options options, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_opener(std::move(opener))
    , m_options(options)
    , m_tray(new TrayIcon(store, this))
    , m_panel(new PanelController(store, this))
    , m_settings(new QmlWindowHost(
          QStringLiteral("Tallyglass.Settings"), QStringLiteral("SettingsWindow"), this))
    , m_welcome(new WelcomeWindow(store, this))
{
    connect(m_tray, &TrayIcon::activated, this, &TallyglassApp::togglePanel);
    connect(m_tray, &TrayIcon::refreshRequested, this, [this] { m_store->startRefresh(0); });
    connect(m_tray, &TrayIcon::settingsRequested, this, &TallyglassApp::openSettings);
    connect(m_tray, &TrayIcon::dashboardRequested, this, &TallyglassApp::openDashboard);
    connect(m_tray, &TrayIcon::quitRequested, this, &TallyglassApp::quitRequested);
    connect(m_panel, &PanelController::openSettingsRequested, this, &TallyglassApp::openSettings);
    connect(m_panel, &PanelController::dashboardRequested, this, &TallyglassApp::openDashboard);
    connect(m_panel, &PanelController::quitRequested, this, &TallyglassApp::quitRequested);

    // The tray follows the percentage option as the settings window changes it.
    connect(m_settings, &QmlWindowHost::created, this, [this](QQuickWindow *window) {
        if (auto *controller = window->findChild<SettingsController *>()) {
            connect(controller, &SettingsController::menuBarShowsPercentChanged, m_tray,
                &TrayIcon::redraw);
        }
    });

    m_trayRetry.setInterval(m_options.trayRetryInterval);
    connect(&m_trayRetry, &QTimer::timeout, this, &TallyglassApp::retryTray);
}

TallyglassApp::~TallyglassApp() = default;

bool TallyglassApp::underTestHarness()
{
    return qEnvironmentVariableIsSet("TALLYGLASS_TEST_HARNESS");
}

void TallyglassApp::start()
{
    if (!underTestHarness())
        m_welcome->showIfNeeded();
    if (m_tray->show())
        return;
    m_panel->show(PanelController::Style::Window);
    m_trayRetriesLeft = m_options.trayRetries;
    if (m_trayRetriesLeft > 0)
        m_trayRetry.start();
}

void TallyglassApp::retryTray()
{
    if (m_tray->show() || --m_trayRetriesLeft <= 0)
        m_trayRetry.stop();
}

void TallyglassApp::showPanel()
{
    if (m_tray->isShown())
        m_panel->show(PanelController::Style::Popup, m_tray->anchor());
    else
        m_panel->show(PanelController::Style::Window);
}

void TallyglassApp::togglePanel()
{
    m_panel->toggle(m_tray->anchor());
}

void TallyglassApp::openSettings()
{
    // A popup panel would close as the settings window takes the focus anyway.
    if (m_tray->isShown())
        m_panel->hide();
    auto *window = m_settings->create({ { QStringLiteral("store"), QVariant::fromValue(m_store) },
        { QStringLiteral("updater"), QVariant::fromValue(m_updater.data()) } });
    if (!window)
        return;
    window->show();
    window->raise();
    window->requestActivate();
}

void TallyglassApp::setUpdater(QObject *updater)
{
    m_updater = updater;
}

void TallyglassApp::openDashboard()
{
    m_opener->open(SharedStore::dashboardURL(m_store->settings().accountID));
}

} // namespace Tallyglass
