#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>

namespace Tallyglass {

class AppPreferences;
class DesktopFacilities;
class DesktopSession;
class Notifier;
class PanelController;
class QmlWindowHost;
class TrayIcon;
class TrayItem;
class UrlOpener;
class UsageAlerts;
class UsageStore;
class WelcomeWindow;

// The tray application around the one store of the process: the tray icon,
// the panel, the settings window, and the window fallback on desktops
// without a tray.
class TallyglassApp : public QObject
{
    Q_OBJECT

public:
    // store, preferences, alerts: created first and kept by the caller for the
    // life of the process (alerts may be null: the windows then send no
    // notification); desktop: the browser and launch at login the windows use,
    // kept by the caller too (may be null: the windows open nothing); session:
    // the desktop session the tray icon and the panel are shown in; opener:
    // opens the dashboard; trayItem: the desktop's tray icon; notifier: tells
    // the user what failed where no window is open to say it.
    TallyglassApp(UsageStore *store, AppPreferences *preferences, UsageAlerts *alerts,
        DesktopFacilities *desktop, const DesktopSession &session,
        std::unique_ptr<UrlOpener> opener, std::unique_ptr<TrayItem> trayItem,
        std::unique_ptr<Notifier> notifier, QObject *parent = nullptr);
    ~TallyglassApp() override;

    // Offers the tray icon. Until a tray takes it, the panel is shown as a
    // window; once one does, however late, the window closes.
    void start();

    PanelController *panel() const { return m_panel; }
    TrayIcon *tray() const { return m_tray; }
    QmlWindowHost *settingsWindow() const { return m_settings; }
    WelcomeWindow *welcome() const { return m_welcome; }
    // The updater the settings window offers (isAvailable, automaticChecks,
    // checkNow()); null: no update row.
    void setUpdater(QObject *updater);

public Q_SLOTS:
    // The panel next to the tray icon, or as a window without a tray.
    void showPanel();
    void togglePanel();
    void openSettings();
    void openDashboard();

Q_SIGNALS:
    void quitRequested();

private:
    void trayShownChanged(bool shown);
    void showPanelWindow();
    void dashboardFailed(const QUrl &url);

    UsageStore *m_store;
    AppPreferences *m_preferences;
    QPointer<UsageAlerts> m_alerts;
    QPointer<DesktopFacilities> m_desktop;
    std::unique_ptr<UrlOpener> m_opener;
    std::unique_ptr<Notifier> m_notifier;
    TrayIcon *m_tray;
    PanelController *m_panel;
    QmlWindowHost *m_settings;
    WelcomeWindow *m_welcome;
    QPointer<QObject> m_updater;
    bool m_trayAnswered = false;
    bool m_panelIsWindow = false;
};

} // namespace Tallyglass
