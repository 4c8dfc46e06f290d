#include "AlertsController.h"

#include "AppPreferences.h"
#include "Currency.h"
#include "UsageAlerts.h"
#include "UsageSettings.h"

#include <QProcess>

namespace Tallyglass {

namespace {

int indexOf(const QList<double> &values, double value)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (qFuzzyCompare(values.at(i) + 1, value + 1))
            return int(i);
    }
    return -1;
}

} // namespace

AlertsController::AlertsController(QObject *parent)
    : AppController(parent)
{ }

void AlertsController::attachPreferences()
{
    if (preferences()) {
        connect(preferences(), &AppPreferences::alertsChanged, this,
            &AlertsController::preferencesChanged);
    }
}

AlertPreferences AlertsController::options() const
{
    return preferences() ? preferences()->alerts() : AlertPreferences {};
}

void AlertsController::saved(const std::optional<StoreError> &error)
{
    const auto message = error ? error->message() : QString();
    if (message != m_message) {
        m_message = message;
        Q_EMIT messageChanged();
    }
    // After a failure the controls show the stored options again.
    if (error)
        Q_EMIT preferencesChanged();
}

void AlertsController::setEngine(UsageAlerts *engine)
{
    m_engine = engine;
    Q_EMIT engineChanged();
}

const QList<double> &AlertsController::thresholds()
{
    static const QList<double> values { 0.5, 0.75, 0.8, 0.9 };
    return values;
}

const QList<double> &AlertsController::budgets()
{
    static const QList<double> values { 0, 1, 5, 10, 25, 50, 100 };
    return values;
}

bool AlertsController::enabled() const
{
    return options().alertsEnabled;
}

void AlertsController::setEnabled(bool enabled)
{
    if (!preferences())
        return;
    saved(preferences()->setAlertsEnabled(enabled));
    checkPermission();
}

bool AlertsController::spikes() const
{
    return options().spikeAlerts;
}

void AlertsController::setSpikes(bool spikes)
{
    if (preferences())
        saved(preferences()->setSpikeAlerts(spikes));
}

QStringList AlertsController::thresholdLabels()
{
    QStringList labels;
    for (const double value : thresholds())
        labels.append(tr("%1 of a limit").arg(QString::asprintf("%.0f%%", value * 100)));
    return labels;
}

int AlertsController::thresholdIndex() const
{
    return indexOf(thresholds(), options().alertThreshold);
}

QStringList AlertsController::budgetLabels()
{
    QStringList labels { tr("Never") };
    for (const double value : budgets().mid(1))
        labels.append(formatUSD(value, 0, 0));
    return labels;
}

int AlertsController::budgetIndex() const
{
    const double budget = options().chargeBudgetUSD;
    return budget <= 0 ? 0 : indexOf(budgets(), budget);
}

bool AlertsController::canOpenNotificationSettings() const
{
    return desktop() && !desktop()->session().notificationSettingsCommand().isEmpty();
}

void AlertsController::selectThreshold(int index)
{
    if (preferences() && index >= 0 && index < thresholds().size())
        saved(preferences()->setAlertThreshold(thresholds().at(index)));
}

void AlertsController::selectBudget(int index)
{
    if (preferences() && index >= 0 && index < budgets().size())
        saved(preferences()->setChargeBudgetUSD(budgets().at(index)));
}

void AlertsController::checkPermission()
{
    [[maybe_unused]] auto task = checkTask(this, ++m_checks);
}

QCoro::Task<> AlertsController::checkTask(QPointer<AlertsController> self, quint64 generation)
{
    const QPointer<UsageAlerts> alerts = self->m_engine;
    if (!alerts)
        co_return;
    if (self->enabled()) {
        alerts->setAskedPermission(true);
        alerts->requestPermission();
    }
    const auto status = co_await alerts->authorizationStatus();
    // A later check replaces this one.
    if (!self || generation != self->m_checks)
        co_return;
    const bool denied = status == NotificationAuthorization::Denied;
    if (denied != self->m_denied) {
        self->m_denied = denied;
        Q_EMIT self->deniedChanged();
    }
}

void AlertsController::sendTestNotification()
{
    auto *alerts = m_engine.data();
    if (!alerts)
        return;
    alerts->setAskedPermission(true);
    alerts->requestPermission();
    alerts->post(
        UsageAlerts::Note { QStringLiteral("test"), tr("Tallyglass alerts are on"),
            tr("You'll get a notification like this when a metric nears its limit or suddenly "
               "spikes."),
            false },
        store() ? UsageSettings::loadDocument(store()->storage().shared).accountID : QString());
}

void AlertsController::openNotificationSettings()
{
    if (!desktop())
        return;
    auto command = desktop()->session().notificationSettingsCommand();
    if (!command.isEmpty())
        QProcess::startDetached(command.takeFirst(), command);
}

} // namespace Tallyglass
