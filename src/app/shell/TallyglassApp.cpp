#include "TallyglassApp.h"

#include "AppPreferences.h"
#include "DesktopFacilities.h"
#include "Notifier.h"
#include "PanelController.h"
#include "QmlWindowHost.h"
#include "SharedStore.h"
#include "TrayIcon.h"
#include "TrayItem.h"
#include "UrlOpener.h"
#include "UsageAlerts.h"
#include "UsageStore.h"
#include "WelcomeWindow.h"

#include <QQuickWindow>

namespace Tallyglass {

TallyglassApp::TallyglassApp(UsageStore *store, AppPreferences *preferences, UsageAlerts *alerts,
    DesktopFacilities *desktop, const DesktopSession &session, std::unique_ptr<UrlOpener> opener,
    std::unique_ptr<TrayItem> trayItem, std::unique_ptr<Notifier> notifier, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_alerts(alerts)
    , m_desktop(desktop)
    , m_opener(std::move(opener))
    , m_notifier(std::move(notifier))
    , m_tray(new TrayIcon(store, preferences, std::move(trayItem), session, this))
    , m_panel(new PanelController(store, session, this))
    , m_settings(new QmlWindowHost(
          QStringLiteral("Tallyglass.Settings"), QStringLiteral("SettingsWindow"), this))
    , m_welcome(new WelcomeWindow(store, preferences, alerts, desktop, this))
{
    connect(m_tray, &TrayIcon::shownChanged, this, &TallyglassApp::trayShownChanged);
    connect(m_tray, &TrayIcon::activated, this, &TallyglassApp::togglePanel);
    connect(m_tray, &TrayIcon::showRequested, this, &TallyglassApp::showPanel);
    connect(m_tray, &TrayIcon::refreshRequested, this, [this] { m_store->startRefresh(0); });
    connect(m_tray, &TrayIcon::settingsRequested, this, &TallyglassApp::openSettings);
    connect(m_tray, &TrayIcon::dashboardRequested, this, &TallyglassApp::openDashboard);
    connect(m_tray, &TrayIcon::quitRequested, this, &TallyglassApp::quitRequested);
    connect(m_panel, &PanelController::openSettingsRequested, this, &TallyglassApp::openSettings);
    connect(m_panel, &PanelController::dashboardRequested, this, &TallyglassApp::openDashboard);
    connect(m_panel, &PanelController::quitRequested, this, &TallyglassApp::quitRequested);

    m_opener->onFailure([this](const QUrl &url) { dashboardFailed(url); });
}

TallyglassApp::~TallyglassApp() = default;

void TallyglassApp::start()
{
    m_welcome->showIfNeeded();
    m_tray->show();
}

void TallyglassApp::trayShownChanged(bool shown)
{
    const bool first = !m_trayAnswered;
    m_trayAnswered = true;
    if (shown && m_panelIsWindow && m_panel->isShown())
        m_panel->hide();
    // A tray that goes away later is most often a bar starting again: no
    // window pops up for that.
    else if (!shown && first)
        showPanelWindow();
}

void TallyglassApp::showPanelWindow()
{
    if (!m_panel->isShown())
        m_panelIsWindow = true;
    m_panel->show(PanelController::Style::Window);
}

void TallyglassApp::showPanel()
{
    if (!m_tray->isShown()) {
        showPanelWindow();
        return;
    }
    if (!m_panel->isShown())
        m_panelIsWindow = false;
    m_panel->show(PanelController::Style::Popup, m_tray->anchor(), m_tray->takeActivationToken());
}

void TallyglassApp::togglePanel()
{
    if (!m_panel->isShown())
        m_panelIsWindow = false;
    m_panel->toggle(m_tray->anchor(), m_tray->takeActivationToken());
}

void TallyglassApp::openSettings()
{
    // A popup panel would close as the settings window takes the focus anyway.
    if (m_tray->isShown())
        m_panel->hide();
    auto *window = m_settings->create({ { QStringLiteral("store"), QVariant::fromValue(m_store) },
        { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(m_preferences) },
        { QStringLiteral("alerts"), QVariant::fromValue<QObject *>(m_alerts.data()) },
        { QStringLiteral("desktop"), QVariant::fromValue<QObject *>(m_desktop.data()) },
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
    const auto url = SharedStore::dashboardURL(m_store->settings().accountID);
    if (!m_opener->open(url))
        dashboardFailed(url);
}

void TallyglassApp::dashboardFailed(const QUrl &url)
{
    qWarning("Cannot open %s: no web browser took it", qPrintable(url.toString()));
    m_notifier->post(QStringLiteral("dashboard"), tr("Couldn't open the Cloudflare dashboard"),
        tr("No web browser opened %1. Is one installed and set as the default?")
            .arg(url.toString()),
        {});
}

} // namespace Tallyglass
