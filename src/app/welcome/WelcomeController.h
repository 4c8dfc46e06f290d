#pragma once

#include "AppController.h"
#include "UsageAlerts.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace Tallyglass {

// The welcome window's steps (connect, then done), the texts that follow the
// step, and its two options: alerts and launch at login.
class WelcomeController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    // The application's UsageAlerts, asked for permission when alerts are
    // turned on; none: nothing is asked.
    Q_PROPERTY(Tallyglass::UsageAlerts *alerts READ alerts WRITE setAlerts NOTIFY alertsChanged)
    Q_PROPERTY(Step step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(QString paragraph READ paragraph NOTIFY stepChanged)
    // "Step 1 of 2".
    Q_PROPERTY(QString stepText READ stepText NOTIFY stepChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(
        bool alertsEnabled READ alertsEnabled WRITE setAlertsEnabled NOTIFY alertsEnabledChanged)
    // Why the last change could not be saved; empty when it was.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    enum Step { Connect, Done };
    Q_ENUM(Step)

    explicit WelcomeController(QObject *parent = nullptr);

    UsageAlerts *alerts() const { return m_alerts; }
    void setAlerts(UsageAlerts *alerts);
    Step step() const { return m_step; }
    void setStep(Step step);
    static int stepCount() { return 2; }
    bool connected() const;
    QString title() const;
    QString paragraph() const;
    QString stepText() const;
    bool launchAtLogin() const { return m_launchAtLogin; }
    bool alertsEnabled() const;
    // Saves the option; turned on at the done step, it asks for permission.
    void setAlertsEnabled(bool enabled);
    QString message() const { return m_message; }

    Q_INVOKABLE void back();
    Q_INVOKABLE void next();
    // Asks the desktop; the toggle then shows what the desktop reports.
    Q_INVOKABLE void setLaunchAtLogin(bool enabled);

Q_SIGNALS:
    void alertsChanged();
    void stepChanged();
    void connectedChanged();
    void launchAtLoginChanged();
    void alertsEnabledChanged();
    void messageChanged();

protected:
    void attachStore() override;
    void attachPreferences() override;
    void attachDesktop() override;

private:
    void readLaunchAtLogin();

    QPointer<UsageAlerts> m_alerts;
    QString m_message;
    Step m_step = Connect;
    bool m_launchAtLogin = false;
};

} // namespace Tallyglass
