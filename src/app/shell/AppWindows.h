#pragma once

#include "DesktopSession.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace Tallyglass {

class AppPreferences;
class LaunchAtLogin;
class UrlOpener;
class UsageAlerts;
class UsageStore;

// The tray app's windows: the panel, the settings window and the welcome
// window, with the Qt Quick stack they run on. The app at rest shows none of
// them, so they live in a module (WindowsModule.h) loaded when the first one
// is needed.
class AppWindows
{
public:
    enum class PanelStyle {
        Popup, // frameless, next to the tray icon, closed when it loses focus
        Window, // an ordinary window, for desktops without a tray
    };

    // What the windows' buttons ask of the app.
    struct Requests
    {
        std::function<void()> openSettings;
        std::function<void()> openDashboard;
        std::function<void()> quit;
    };

    // What the windows are made of. store, preferences, alerts and updater
    // are kept by the caller for the life of the windows (alerts may be null:
    // the windows then send no notification; updater may be null: no update
    // row); browser and launchAtLogin are the windows' own.
    struct Parts
    {
        UsageStore *store = nullptr;
        AppPreferences *preferences = nullptr;
        UsageAlerts *alerts = nullptr;
        QObject *updater = nullptr;
        DesktopSession session;
        std::unique_ptr<UrlOpener> browser;
        std::unique_ptr<LaunchAtLogin> launchAtLogin;
        Requests requests;
    };

    virtual ~AppWindows() = default;

    // anchor: where the tray icon is, when known; activationToken: the
    // tray's xdg-activation token for the click that asks (Wayland).
    virtual void showPanel(PanelStyle style, QRect anchor, const QString &activationToken) = 0;
    virtual void togglePanel(QRect anchor, const QString &activationToken) = 0;
    virtual void hidePanel() = 0;
    virtual bool isPanelShown() const = 0;
    // Opens the settings window, or raises the open one.
    virtual void openSettings() = 0;
    // Opens the welcome window unless it was seen.
    virtual void showWelcomeIfNeeded() = 0;
};

} // namespace Tallyglass
