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

// The settings window's state and every change it makes: its own copy of the
// stored settings, the Worker names of the current account, the account,
// Worker and plan pickers, adding and removing accounts, the general options
// and the last failure. Each change saves a changed copy and tells the store;
// a failure only sets message.
class SettingsController : public AppController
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
    Q_PROPERTY(
        QString customWorker READ customWorker WRITE setCustomWorker NOTIFY customWorkerChanged)
    Q_PROPERTY(bool canUseCustomWorker READ canUseCustomWorker NOTIFY customWorkerChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(bool menuBarShowsPercent READ menuBarShowsPercent WRITE setMenuBarShowsPercent NOTIFY
            menuBarShowsPercentChanged)
    Q_PROPERTY(bool hasSourcePage READ hasSourcePage CONSTANT)
    Q_PROPERTY(bool hasSponsorPage READ hasSponsorPage CONSTANT)

public:
    explicit SettingsController(QObject *parent = nullptr);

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
    QString customWorker() const { return m_customWorker; }
    void setCustomWorker(const QString &name);
    bool canUseCustomWorker() const;
    QString message() const { return m_message; }
    bool launchAtLogin() const { return m_launchAtLogin; }
    bool menuBarShowsPercent() const;
    void setMenuBarShowsPercent(bool shows);
    static bool hasSourcePage();
    static bool hasSponsorPage();

    // The window's content is shown: reloads the settings, then refreshes the
    // remembered accounts from the account listing and loads the Worker names.
    Q_INVOKABLE void activate();
    // A connect section connected: reloads the settings and the Worker names.
    Q_INVOKABLE void reloadAfterConnect();

    Q_INVOKABLE void selectAccount(int index);
    Q_INVOKABLE void selectWorker(int index);
    Q_INVOKABLE void selectPlan(int index);
    Q_INVOKABLE void selectCycleDay(int index);
    // Stores customWorker, trimmed of spaces and tabs, as the Worker, then
    // empties the field; nothing when it is blank.
    Q_INVOKABLE void useCustomWorker();
    Q_INVOKABLE void toggleAddingAccount();
    // Forgets the current account and its token.
    Q_INVOKABLE void removeCurrentAccount();
    // Asks the desktop to start the app at login, or not, then shows the
    // state the desktop reports.
    Q_INVOKABLE void setLaunchAtLogin(bool enabled);
    // Reads the desktop's state again (it may have been changed by hand).
    Q_INVOKABLE void refreshLaunchAtLogin();
    Q_INVOKABLE void openDashboard();
    // Shows a failure another part of the window met, as its own are shown.
    Q_INVOKABLE void showFailure(const QString &message) { setMessage(message); }
    Q_INVOKABLE void openSourcePage();
    Q_INVOKABLE void openSponsorPage();

Q_SIGNALS:
    void settingsChanged();
    void workersChanged();
    void addingAccountChanged();
    void customWorkerChanged();
    void messageChanged();
    void launchAtLoginChanged();
    void menuBarShowsPercentChanged();
    // A load of the Worker names (or of everything, for activate()) finished.
    void loaded();

protected:
    void attachStore() override;
    void attachPreferences() override;
    void attachDesktop() override;

private:
    using Self = QPointer<SettingsController>;
    static QCoro::Task<> activateTask(Self self);
    static QCoro::Task<> reloadTask(Self self);
    static QCoro::Task<> refreshRememberedAccounts(Self self);
    static QCoro::Task<> loadWorkerNames(Self self);
    static QCoro::Task<> saveChange(Self self, UsageSettings changed);
    static QCoro::Task<> switchAccountTask(Self self, QString id);
    static QCoro::Task<> removeAccountTask(Self self, QString id);

    void setSettings(const UsageSettings &settings);
    void setMessage(const QString &message);
    void followStore();

    UsageSettings m_settings;
    QStringList m_workers;
    QString m_customWorker;
    bool m_addingAccount = false;
    QString m_message;
    bool m_launchAtLogin = false;
};

} // namespace Tallyglass
