#pragma once

#include "AppWindows.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

namespace Tallyglass {

class AppPreferences;
class Notifier;
class TrayIcon;
class TrayItem;
class UrlOpener;
class UsageStore;

// The tray application around the one store of the process: the tray icon,
// the panel, the settings window, and the window fallback on desktops
// without a tray. The windows are made when the first one is needed.
class TallyglassApp : public QObject
{
    Q_OBJECT

public:
    // Makes the windows, their buttons asking what the requests say.
    using WindowsMaker = std::function<std::unique_ptr<AppWindows>(AppWindows::Requests)>;

    // store, preferences: created first and kept by the caller for the life
    // of the process; session: the desktop session the tray icon and the
    // panel are shown in; opener: opens the dashboard; trayItem: the
    // desktop's tray icon; notifier: tells the user what failed where no
    // window is open to say it; makeWindows: called once, when the first
    // window is needed.
    TallyglassApp(UsageStore *store, AppPreferences *preferences, const DesktopSession &session,
        std::unique_ptr<UrlOpener> opener, std::unique_ptr<TrayItem> trayItem,
        std::unique_ptr<Notifier> notifier, WindowsMaker makeWindows, QObject *parent = nullptr);
    ~TallyglassApp() override;

    // Offers the tray icon. Until a tray takes it, the panel is shown as a
    // window; once one does, however late, the window closes.
    void start();

    TrayIcon *tray() const { return m_tray; }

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
    // The windows, made at the first call.
    AppWindows &windows();
    bool isPanelShown() const;

    UsageStore *m_store;
    AppPreferences *m_preferences;
    std::unique_ptr<UrlOpener> m_opener;
    std::unique_ptr<Notifier> m_notifier;
    TrayIcon *m_tray;
    WindowsMaker m_makeWindows;
    std::unique_ptr<AppWindows> m_windows;
    bool m_trayAnswered = false;
    bool m_panelIsWindow = false;
};

} // namespace Tallyglass
