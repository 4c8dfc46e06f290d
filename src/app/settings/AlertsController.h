#pragma once

#include "AlertPreferences.h"
#include "AppController.h"
#include "UsageAlerts.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqml.h>
#include <optional>

namespace Tallyglass {

// The alert options as the settings window edits them: each change writes
// the application's preferences at once. Also whether a notification server
// answers, the desktop's notification settings, and the test notification,
// both through the application's alert engine (none: nothing is asked or sent).
class AlertsController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    // The application's UsageAlerts.
    Q_PROPERTY(Tallyglass::UsageAlerts *engine READ engine WRITE setEngine NOTIFY engineChanged)
    // "free" or "paid": the budget picker is offered on the paid plan only.
    Q_PROPERTY(QString plan MEMBER m_plan NOTIFY planChanged)
    Q_PROPERTY(bool showsBudget READ showsBudget NOTIFY planChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY preferencesChanged)
    Q_PROPERTY(bool spikes READ spikes WRITE setSpikes NOTIFY preferencesChanged)
    Q_PROPERTY(QStringList thresholdLabels READ thresholdLabels CONSTANT)
    Q_PROPERTY(int thresholdIndex READ thresholdIndex NOTIFY preferencesChanged)
    Q_PROPERTY(QStringList budgetLabels READ budgetLabels CONSTANT)
    Q_PROPERTY(int budgetIndex READ budgetIndex NOTIFY preferencesChanged)
    Q_PROPERTY(bool denied READ denied NOTIFY deniedChanged)
    Q_PROPERTY(
        bool canOpenNotificationSettings READ canOpenNotificationSettings NOTIFY desktopChanged)
    // Why the last change could not be saved; empty when it was.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit AlertsController(QObject *parent = nullptr);

    UsageAlerts *engine() const { return m_engine; }
    void setEngine(UsageAlerts *engine);

    static const QList<double> &thresholds();
    static const QList<double> &budgets();

    bool showsBudget() const { return m_plan == QLatin1String("paid"); }
    bool enabled() const;
    void setEnabled(bool enabled);
    bool spikes() const;
    void setSpikes(bool spikes);
    static QStringList thresholdLabels();
    int thresholdIndex() const;
    static QStringList budgetLabels();
    int budgetIndex() const;
    bool denied() const { return m_denied; }
    // The desktop's notification settings can be opened (GNOME, KDE); false
    // without a desktop.
    bool canOpenNotificationSettings() const;
    QString message() const { return m_message; }

    Q_INVOKABLE void selectThreshold(int index);
    Q_INVOKABLE void selectBudget(int index);
    // Asks for permission when alerts are on, then reads whether notifications
    // can be shown; run when the section is shown and when enabled changes.
    Q_INVOKABLE void checkPermission();
    Q_INVOKABLE void sendTestNotification();
    Q_INVOKABLE void openNotificationSettings();

Q_SIGNALS:
    void engineChanged();
    void planChanged();
    void deniedChanged();
    void messageChanged();

protected:
    void attachPreferences() override;

private:
    static QCoro::Task<> checkTask(QPointer<AlertsController> self, quint64 generation);
    AlertPreferences options() const;
    void saved(const std::optional<StoreError> &error);

    QPointer<UsageAlerts> m_engine;
    QString m_message;
    QString m_plan = QStringLiteral("free");
    bool m_denied = false;
    quint64 m_checks = 0;
};

} // namespace Tallyglass
