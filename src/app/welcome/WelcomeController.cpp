/*
 * Supplies the welcome window's QML with its state, mostly by reading it live from the store and
 * the preferences. The attach hooks forward the change signals of those objects and then announce
 * a change themselves, so that bindings evaluated earlier are read again. The step, the last save
 * error and the launch-at-login state are held here; the last is a copy refreshed from the desktop
 * after each change.
 */
#include "WelcomeController.h"

#include "AppPreferences.h"
#include "UsageAlerts.h"
#include "UsageStore.h"

namespace Tallyglass {

WelcomeController::WelcomeController(QObject *parent)
    : AppController(parent)
{ }

void WelcomeController::attachStore()
{
    if (store()) {
        connect(
            store(), &UsageStore::settingsValueChanged, this, &WelcomeController::connectedChanged);
    }
    Q_EMIT connectedChanged();
}

void WelcomeController::attachDesktop()
{
    readLaunchAtLogin();
}

void WelcomeController::attachPreferences()
{
    if (preferences()) {
        connect(preferences(), &AppPreferences::alertsChanged, this,
            &WelcomeController::alertsEnabledChanged);
    }
    Q_EMIT alertsEnabledChanged();
}

void WelcomeController::setAlerts(UsageAlerts *alerts)
{
    m_alerts = alerts;
    Q_EMIT alertsChanged();
}

void WelcomeController::setStep(Step step)
{
    if (step == m_step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
}

bool WelcomeController::connected() const
{
    return store() && store()->settings().isConnected();
}

QString WelcomeController::title() const
{
    return m_step == Connect ? tr("Welcome to Tallyglass") : tr("You're all set");
}

QString WelcomeController::stepText() const
{
    // The enum counts from 0, so Connect gives "Step 1 of 2" and Done "Step 2 of 2".
    return tr("Step %1 of %2").arg(int(m_step) + 1).arg(stepCount());
}

QString WelcomeController::paragraph() const
{
    if (m_step == Connect) {
        return tr("Your Workers usage against your plan's limits, in the tray and on your "
                  "desktop. Connect Cloudflare with a read-only token: it takes about a minute.");
    }
    return tr("Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or "
              "a bill catches you out.");
}

bool WelcomeController::alertsEnabled() const
{
    return preferences() && preferences()->alerts().alertsEnabled;
}

void WelcomeController::setAlertsEnabled(bool enabled)
{
    if (!preferences())
        return;
    // On success nothing is emitted here for the switch: the preferences' own alertsChanged is
    // forwarded by the connection made in attachPreferences.
    const auto error = preferences()->setAlertsEnabled(enabled);
    const auto message = error ? error->message() : QString();
    // A successful save has an empty message, which clears the error left by an earlier failure.
    if (message != m_message) {
        m_message = message;
        Q_EMIT messageChanged();
    }
    if (error) {
        // The switch shows the stored value again.
        Q_EMIT alertsEnabledChanged();
        return;
    }
    // Permission is requested only after the option is saved, and only at the last step; switching
    // alerts on at the connect step just stores the option.
    if (enabled && m_step == Done && m_alerts) {
        m_alerts->setAskedPermission(true);
        m_alerts->requestPermission();
    }
}

void WelcomeController::back()
{
    if (m_step == Done)
        setStep(Connect);
}

void WelcomeController::next()
{
    // Without a connected account the call does nothing and the window stays at the first step.
    if (m_step == Connect && connected())
        setStep(Done);
}

void WelcomeController::readLaunchAtLogin()
{
    m_launchAtLogin = launchesAtLogin();
    // Emitted even when the value is the same: after a refused change the toggle has already
    // moved, and this makes it read the old state back.
    Q_EMIT launchAtLoginChanged();
}

void WelcomeController::setLaunchAtLogin(bool enabled)
{
    // A failure only shows in the toggle, which follows the desktop's state.
    [[maybe_unused]] const auto error = setLaunchesAtLogin(enabled);
    readLaunchAtLogin();
}

} // namespace Tallyglass
