#include "QuickWindows.h"

#include "AppPreferences.h"
#include "DesktopFacilities.h"
#include "LaunchAtLogin.h"
#include "PanelController.h"
#include "QmlWindowHost.h"
#include "UrlOpener.h"
#include "UsageAlerts.h"
#include "UsageStore.h"
#include "WelcomeWindow.h"

#include <QPointer>
#include <QQuickWindow>

namespace Tallyglass {

QuickWindows::QuickWindows(UsageStore *store, AppPreferences *preferences, UsageAlerts *alerts,
    DesktopFacilities *desktop, QObject *updater, const DesktopSession &session, Requests requests)
    : m_store(store)
    , m_preferences(preferences)
    , m_alerts(alerts)
    , m_desktop(desktop)
    , m_updater(updater)
    , m_panel(std::make_unique<PanelController>(store, session))
    , m_settings(std::make_unique<QmlWindowHost>(
          QStringLiteral("Tallyglass.Settings"), QStringLiteral("SettingsWindow")))
    , m_welcome(std::make_unique<WelcomeWindow>(store, preferences, alerts, desktop))
{
    auto *panel = m_panel.get();
    QObject::connect(panel, &PanelController::openSettingsRequested, panel,
        [open = requests.openSettings] { open(); });
    QObject::connect(panel, &PanelController::dashboardRequested, panel,
        [open = requests.openDashboard] { open(); });
    QObject::connect(
        panel, &PanelController::quitRequested, panel, [quit = requests.quit] { quit(); });
}

QuickWindows::QuickWindows(Parts &parts)
    : QuickWindows(std::make_unique<DesktopFacilities>(
                       std::move(parts.browser), std::move(parts.launchAtLogin), parts.session),
        parts)
{ }

QuickWindows::QuickWindows(std::unique_ptr<DesktopFacilities> desktop, Parts &parts)
    : QuickWindows(parts.store, parts.preferences, parts.alerts, desktop.get(), parts.updater,
        parts.session, std::move(parts.requests))
{
    m_ownDesktop = std::move(desktop);
}

QuickWindows::~QuickWindows() = default;

void QuickWindows::showPanel(PanelStyle style, QRect anchor, const QString &activationToken)
{
    m_panel->show(
        style == PanelStyle::Popup ? PanelController::Style::Popup : PanelController::Style::Window,
        anchor, activationToken);
}

void QuickWindows::togglePanel(QRect anchor, const QString &activationToken)
{
    m_panel->toggle(anchor, activationToken);
}

void QuickWindows::hidePanel()
{
    m_panel->hide();
}

bool QuickWindows::isPanelShown() const
{
    return m_panel->isShown();
}

void QuickWindows::openSettings()
{
    auto *window = m_settings->create({ { QStringLiteral("store"), QVariant::fromValue(m_store) },
        { QStringLiteral("preferences"), QVariant::fromValue<QObject *>(m_preferences) },
        { QStringLiteral("alerts"), QVariant::fromValue<QObject *>(m_alerts) },
        { QStringLiteral("desktop"), QVariant::fromValue<QObject *>(m_desktop) },
        { QStringLiteral("updater"), QVariant::fromValue(m_updater) } });
    if (!window)
        return;
    window->show();
    window->raise();
    window->requestActivate();
}

void QuickWindows::showWelcomeIfNeeded()
{
    m_welcome->showIfNeeded();
}

} // namespace Tallyglass
