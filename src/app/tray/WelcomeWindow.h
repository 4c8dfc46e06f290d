#pragma once

#include <QObject>
#include <QPointer>

namespace Tallyglass {

class QmlWindowHost;
class UsageAlerts;
class UsageStore;

// Decides at launch whether the welcome window opens, and hosts it. Closing
// it, however it is closed, records "welcomeSeen" so that it never opens again.
class WelcomeWindow : public QObject
{
    Q_OBJECT

public:
    // alerts: asked for the permission to notify when the user turns alerts
    // on; may be null.
    WelcomeWindow(UsageStore *store, UsageAlerts *alerts, QObject *parent = nullptr);
    ~WelcomeWindow() override;

    // Opens the window unless it was seen; a configured account marks it
    // seen instead.
    void showIfNeeded();
    // Opens the window centred, or raises the open one.
    void show();

    QmlWindowHost *host() const { return m_host; }

    static bool seen();
    static void markSeen();

private:
    QPointer<UsageStore> m_store;
    QPointer<UsageAlerts> m_alerts;
    QmlWindowHost *m_host;
};

} // namespace Tallyglass
