#include "TallyglassApp.h"

#include "AppPreferences.h"
#include "Notifier.h"
#include "SharedStore.h"
#include "TrayIcon.h"
#include "TrayItem.h"
#include "UrlOpener.h"
#include "UsageStore.h"

namespace Tallyglass {

TallyglassApp::TallyglassApp(UsageStore *store, AppPreferences *preferences,
    const DesktopSession &session, std::unique_ptr<UrlOpener> opener,
    std::unique_ptr<TrayItem> trayItem, std::unique_ptr<Notifier> notifier,
    WindowsMaker makeWindows, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_opener(std::move(opener))
    , m_notifier(std::move(notifier))
    , m_tray(new TrayIcon(store, preferences, std::move(trayItem), session, this))
    , m_makeWindows(std::move(makeWindows))
{
    connect(m_tray, &TrayIcon::shownChanged, this, &TallyglassApp::trayShownChanged);
    connect(m_tray, &TrayIcon::activated, this, &TallyglassApp::togglePanel);
    connect(m_tray, &TrayIcon::showRequested, this, &TallyglassApp::showPanel);
    connect(m_tray, &TrayIcon::refreshRequested, this, [this] { m_store->startRefresh(0); });
    connect(m_tray, &TrayIcon::settingsRequested, this, &TallyglassApp::openSettings);
    connect(m_tray, &TrayIcon::dashboardRequested, this, &TallyglassApp::openDashboard);
    connect(m_tray, &TrayIcon::quitRequested, this, &TallyglassApp::quitRequested);

    m_opener->onFailure([this](const QUrl &url) { dashboardFailed(url); });
}

// The windows go first: they hold the tray's store and preferences.
TallyglassApp::~TallyglassApp()
{
    m_windows.reset();
}

void TallyglassApp::start()
{
    // Seen once, the welcome window needs no windows made at launch.
    if (!m_preferences->welcomeSeen())
        windows().showWelcomeIfNeeded();
    m_tray->show();
}

AppWindows &TallyglassApp::windows()
{
    if (!m_windows) {
        m_windows = m_makeWindows({
            [this] { openSettings(); },
            [this] { openDashboard(); },
            [this] { Q_EMIT quitRequested(); },
        });
    }
    return *m_windows;
}

bool TallyglassApp::isPanelShown() const
{
    return m_windows && m_windows->isPanelShown();
}

void TallyglassApp::trayShownChanged(bool shown)
{
    const bool first = !m_trayAnswered;
    m_trayAnswered = true;
    if (shown && m_panelIsWindow && isPanelShown())
        m_windows->hidePanel();
    // A tray that goes away later is most often a bar starting again: no
    // window pops up for that.
    else if (!shown && first)
        showPanelWindow();
}

void TallyglassApp::showPanelWindow()
{
    if (!isPanelShown())
        m_panelIsWindow = true;
    windows().showPanel(AppWindows::PanelStyle::Window, {}, {});
}

void TallyglassApp::showPanel()
{
    if (!m_tray->isShown()) {
        showPanelWindow();
        return;
    }
    if (!isPanelShown())
        m_panelIsWindow = false;
    windows().showPanel(
        AppWindows::PanelStyle::Popup, m_tray->anchor(), m_tray->takeActivationToken());
}

void TallyglassApp::togglePanel()
{
    if (!isPanelShown())
        m_panelIsWindow = false;
    windows().togglePanel(m_tray->anchor(), m_tray->takeActivationToken());
}

void TallyglassApp::openSettings()
{
    // A popup panel would close as the settings window takes the focus anyway.
    if (m_tray->isShown() && isPanelShown())
        m_windows->hidePanel();
    windows().openSettings();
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
