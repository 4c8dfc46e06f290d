#pragma once

#include "AppController.h"
#include "BillingCycle.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace Tallyglass {

// The settings window's account section: its own copy of the stored
// settings, the Worker names of the current account, the account, Worker,
// plan and billing-cycle pickers, adding and removing accounts. Each change
// saves a changed copy and tells the store; a failure is only reported
// (failed), for the window to show.
class AccountController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    // An account is connected, even while its token cannot be read.
    Q_PROPERTY(bool configured READ configured NOTIFY settingsChanged)
    // Why the connected account's token cannot be read; empty when it can.
    Q_PROPERTY(QString tokenProblem READ tokenProblem NOTIFY settingsChanged)
    Q_PROPERTY(QString accountID READ accountID NOTIFY settingsChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY settingsChanged)
    Q_PROPERTY(QString plan READ plan NOTIFY settingsChanged)
    Q_PROPERTY(bool showsAccountPicker READ showsAccountPicker NOTIFY settingsChanged)
    Q_PROPERTY(QStringList accountNames READ accountNames NOTIFY settingsChanged)
    Q_PROPERTY(int accountIndex READ accountIndex NOTIFY settingsChanged)
    Q_PROPERTY(QString removeLabel READ removeLabel NOTIFY settingsChanged)
    // {"label", "name", "divider"} maps: "All Workers", a divider, the names.
    Q_PROPERTY(QVariantList workerEntries READ workerEntries NOTIFY workersChanged)
    Q_PROPERTY(int workerIndex READ workerIndex NOTIFY workersChanged)
    Q_PROPERTY(QStringList planLabels READ planLabels CONSTANT)
    Q_PROPERTY(int planIndex READ planIndex NOTIFY settingsChanged)
    // "the 1st" to "the 28th"; the index is the start day less one.
    Q_PROPERTY(QStringList cycleDayLabels READ cycleDayLabels CONSTANT)
    Q_PROPERTY(int cycleDayIndex READ cycleDayIndex NOTIFY settingsChanged)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(bool addingAccount READ addingAccount NOTIFY addingAccountChanged)

public:
    explicit AccountController(QObject *parent = nullptr);

    const UsageSettings &settings() const { return m_settings; }
    bool configured() const { return m_settings.isConnected(); }
    QString tokenProblem() const;
    QString accountID() const { return m_settings.accountID; }
    QString accountName() const { return m_settings.accountName(); }
    QString plan() const { return planRawValue(m_settings.plan); }
    bool showsAccountPicker() const { return m_settings.savedAccounts.size() >= 2; }
    QStringList accountNames() const;
    int accountIndex() const;
    QString removeLabel() const;
    // The Worker names offered: a stored name the listing did not find first.
    QStringList offeredWorkers() const;
    QVariantList workerEntries() const;
    int workerIndex() const;
    static QStringList planLabels();
    int planIndex() const;
    static QStringList cycleDayLabels();
    int cycleDayIndex() const { return m_settings.cycleDay - BillingCycle::firstStartDay; }
    static QString footer();
    bool addingAccount() const { return m_addingAccount; }

    // The window's content is shown: reloads the settings, then refreshes the
    // remembered accounts from the account listing and loads the Worker names.
    Q_INVOKABLE void activate();
    // A connect section connected: reloads the settings and the Worker names.
    Q_INVOKABLE void reloadAfterConnect();

    Q_INVOKABLE void selectAccount(int index);
    Q_INVOKABLE void selectWorker(int index);
    Q_INVOKABLE void selectPlan(int index);
    Q_INVOKABLE void selectCycleDay(int index);
    // Stores name as the Worker of the current account.
    void useWorker(const QString &name);
    Q_INVOKABLE void toggleAddingAccount();
    // Forgets the current account and its token.
    Q_INVOKABLE void removeCurrentAccount();

Q_SIGNALS:
    void settingsChanged();
    void workersChanged();
    void addingAccountChanged();
    // A load of the Worker names (or of everything, for activate()) finished.
    void loaded();
    // A change could not be saved, or the account listing not stored.
    void failed(const QString &message);

protected:
    void attachStore() override;

private:
    using Self = QPointer<AccountController>;
    static QCoro::Task<> activateTask(Self self);
    static QCoro::Task<> reloadTask(Self self);
    static QCoro::Task<> refreshRememberedAccounts(Self self);
    static QCoro::Task<> loadWorkerNames(Self self);
    static QCoro::Task<> saveChange(Self self, UsageSettings changed);
    static QCoro::Task<> switchAccountTask(Self self, QString id);
    static QCoro::Task<> removeAccountTask(Self self, QString id);

    void setSettings(const UsageSettings &settings);
    void followStore();

    UsageSettings m_settings;
    QStringList m_workers;
    bool m_addingAccount = false;
};

} // namespace Tallyglass
