#pragma once

#include <QObject>
#include <QPointer>

namespace Tallyglass {

class AppPreferences;
class DesktopFacilities;
class QmlWindowHost;
class UsageAlerts;
class UsageStore;

// Decides at launch whether the welcome window opens, and hosts it. Closing
// it, however it is closed, records in the preferences that it was seen, so
// that it never opens again.
class WelcomeWindow : public QObject
{
    Q_OBJECT

public:
    // preferences: where it is recorded as seen, and the window's options;
    // alerts: asked for the permission to notify when the user turns alerts
    // on, may be null; desktop: the browser and launch at login, may be null.
    WelcomeWindow(UsageStore *store, AppPreferences *preferences, UsageAlerts *alerts,
        DesktopFacilities *desktop, QObject *parent = nullptr);
    ~WelcomeWindow() override;

    // Opens the window unless it was seen; a configured account marks it
    // seen instead.
    void showIfNeeded();
    // Opens the window centred, or raises the open one.
    void show();

    QmlWindowHost *host() const { return m_host; }

    bool seen() const;
    // Records it; a failure is logged, as no window is left to show it.
    void markSeen();

private:
    QPointer<UsageStore> m_store;
    QPointer<AppPreferences> m_preferences;
    QPointer<UsageAlerts> m_alerts;
    QPointer<DesktopFacilities> m_desktop;
    QmlWindowHost *m_host;
};

} // namespace Tallyglass
