#pragma once

#include "AppWindows.h"

#include <memory>

namespace Tallyglass {

class DesktopFacilities;
class PanelController;
class QmlWindowHost;
class WelcomeWindow;

// The app's windows in Qt Quick: the panel, the settings window and the
// welcome window, each made when first shown.
class QuickWindows : public AppWindows
{
public:
    // store, preferences, alerts, updater: as in Parts; desktop: the browser
    // and launch at login the windows use, kept by the caller (may be null:
    // the windows open nothing).
    QuickWindows(UsageStore *store, AppPreferences *preferences, UsageAlerts *alerts,
        DesktopFacilities *desktop, QObject *updater, const DesktopSession &session,
        Requests requests);
    // Makes the windows from parts, keeping its desktop's facilities.
    explicit QuickWindows(Parts &parts);
    ~QuickWindows() override;

    void showPanel(PanelStyle style, QRect anchor, const QString &activationToken) override;
    void togglePanel(QRect anchor, const QString &activationToken) override;
    void hidePanel() override;
    bool isPanelShown() const override;
    void openSettings() override;
    void showWelcomeIfNeeded() override;

    PanelController *panel() const { return m_panel.get(); }
    QmlWindowHost *settingsWindow() const { return m_settings.get(); }
    WelcomeWindow *welcome() const { return m_welcome.get(); }

private:
    QuickWindows(std::unique_ptr<DesktopFacilities> desktop, Parts &parts);

    // Declared first: the windows use it to their end.
    std::unique_ptr<DesktopFacilities> m_ownDesktop;
    UsageStore *m_store;
    AppPreferences *m_preferences;
    UsageAlerts *m_alerts;
    DesktopFacilities *m_desktop;
    QObject *m_updater;
    std::unique_ptr<PanelController> m_panel;
    std::unique_ptr<QmlWindowHost> m_settings;
    std::unique_ptr<WelcomeWindow> m_welcome;
};

} // namespace Tallyglass
