#include "AccountController.h"

#include "AccountStore.h"
#include "CloudflareClient.h"
#include "Formatting.h"
#include "PriceList.h"
#include "TokenPlace.h"
#include "UsageStore.h"

#include <QSet>

namespace Tallyglass {

namespace {

QVariantMap workerEntry(const QString &label, const QString &name, bool divider = false)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("name"), name },
        { QStringLiteral("divider"), divider } };
}

} // namespace

AccountController::AccountController(QObject *parent)
    : AppController(parent)
{ }

void AccountController::attachStore()
{
    if (store()) {
        connect(store(), &UsageStore::settingsValueChanged, this, &AccountController::followStore);
        followStore();
    }
}

void AccountController::followStore()
{
    // Right after a change of account the store's settings carry no token
    // until that account's own is read; the window waits for it rather than
    // showing the connect section for a moment.
    const auto &settings = store()->settings();
    if (!settings.accountID.isEmpty() && settings.apiToken.isEmpty()
        && !settings.tokenUnavailable())
        return;
    setSettings(settings);
}

void AccountController::setSettings(const UsageSettings &settings)
{
    // A token read at last (the keyring was unlocked) lists the Workers too.
    const bool listAgain = settings.accountID != m_settings.accountID
        || (settings.isConfigured() && !m_settings.isConfigured());
    m_settings = settings;
    Q_EMIT settingsChanged();
    Q_EMIT workersChanged();
    if (listAgain) [[maybe_unused]]
        auto task = loadWorkerNames(this);
}

QString AccountController::tokenProblem() const
{
    return m_settings.tokenUnavailable() ? TokenPlace::problemOf(m_settings.loadedToken.read)
                                         : QString();
}

QStringList AccountController::accountNames() const
{
    QStringList names;
    for (const auto &account : m_settings.savedAccounts)
        names.append(account.name);
    return names;
}

int AccountController::accountIndex() const
{
    for (qsizetype i = 0; i < m_settings.savedAccounts.size(); ++i) {
        if (m_settings.savedAccounts.at(i).id == m_settings.accountID)
            return int(i);
    }
    return -1;
}

QString AccountController::removeLabel() const
{
    return showsAccountPicker() ? tr("Remove") : tr("Disconnect");
}

QStringList AccountController::offeredWorkers() const
{
    const auto &stored = m_settings.workerScript;
    if (stored.isEmpty() || m_workers.contains(stored))
        return m_workers;
    return QStringList { stored } + m_workers;
}

QVariantList AccountController::workerEntries() const
{
    QVariantList entries { workerEntry(tr("All Workers"), QString()) };
    const auto names = offeredWorkers();
    if (!names.isEmpty())
        entries.append(workerEntry({}, {}, true));
    for (const auto &name : names)
        entries.append(workerEntry(name, name));
    return entries;
}

int AccountController::workerIndex() const
{
    if (m_settings.workerScript.isEmpty())
        return 0;
    return int(offeredWorkers().indexOf(m_settings.workerScript)) + 2;
}

QStringList AccountController::planLabels()
{
    return { tr("Workers Free (daily limits)"),
        tr("Workers Paid (monthly, billed past included)") };
}

int AccountController::planIndex() const
{
    return int(allPlans().indexOf(m_settings.plan));
}

QStringList AccountController::cycleDayLabels()
{
    static const char *const labels[] = { QT_TR_NOOP("the 1st"), QT_TR_NOOP("the 2nd"),
        QT_TR_NOOP("the 3rd"), QT_TR_NOOP("the 4th"), QT_TR_NOOP("the 5th"), QT_TR_NOOP("the 6th"),
        QT_TR_NOOP("the 7th"), QT_TR_NOOP("the 8th"), QT_TR_NOOP("the 9th"), QT_TR_NOOP("the 10th"),
        QT_TR_NOOP("the 11th"), QT_TR_NOOP("the 12th"), QT_TR_NOOP("the 13th"),
        QT_TR_NOOP("the 14th"), QT_TR_NOOP("the 15th"), QT_TR_NOOP("the 16th"),
        QT_TR_NOOP("the 17th"), QT_TR_NOOP("the 18th"), QT_TR_NOOP("the 19th"),
        QT_TR_NOOP("the 20th"), QT_TR_NOOP("the 21st"), QT_TR_NOOP("the 22nd"),
        QT_TR_NOOP("the 23rd"), QT_TR_NOOP("the 24th"), QT_TR_NOOP("the 25th"),
        QT_TR_NOOP("the 26th"), QT_TR_NOOP("the 27th"), QT_TR_NOOP("the 28th") };
    static_assert(std::size(labels) == BillingCycle::lastStartDay);
    QStringList result;
    for (const char *label : labels)
        result.append(tr(label));
    return result;
}

QString AccountController::footer()
{
    return tr("Free plan limits are account-wide, so All Workers matches what Cloudflare "
              "enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.")
        .arg(formatMonth(priceList().asOf));
}

void AccountController::activate()
{
    [[maybe_unused]] auto task = activateTask(this);
}

void AccountController::reloadAfterConnect()
{
    if (m_addingAccount) {
        m_addingAccount = false;
        Q_EMIT addingAccountChanged();
    }
    [[maybe_unused]] auto task = reloadTask(this);
}

QCoro::Task<> AccountController::activateTask(Self self)
{
    const auto files = self->storage();
    if (!files)
        co_return;
    auto loaded = co_await AccountStore::load(files->shared);
    if (!self)
        co_return;
    self->setSettings(loaded);
    co_await refreshRememberedAccounts(self);
    if (self)
        Q_EMIT self->loaded();
}

QCoro::Task<> AccountController::reloadTask(Self self)
{
    const auto files = self->storage();
    if (!files)
        co_return;
    auto loaded = co_await AccountStore::load(files->shared);
    if (!self)
        co_return;
    self->setSettings(loaded);
    co_await loadWorkerNames(self);
}

QCoro::Task<> AccountController::refreshRememberedAccounts(Self self)
{
    if (!self->m_settings.isConfigured())
        co_return;
    const auto listed = co_await CloudflareClient::listAccounts(
        CloudflareClient(self->network(), self->m_settings));
    if (!self)
        co_return;
    QSet<QString> remembered;
    for (const auto &account : self->m_settings.savedAccounts)
        remembered.insert(account.id + QLatin1Char('|') + account.name);
    // A failed listing counts as an empty one.
    const auto accounts = listed ? listed.value() : QList<CloudflareClient::Account> {};
    bool known = true;
    for (const auto &account : accounts)
        known = known && remembered.contains(account.id + QLatin1Char('|') + account.name);
    if (!known) {
        const auto files = self->storage();
        if (!files)
            co_return;
        auto copy = self->m_settings;
        auto change
            = co_await AccountStore::addAccounts(files->shared, copy, accounts, copy.apiToken);
        auto error = change.error;
        if (!error)
            error = co_await AccountStore::save(files->shared, change.settings);
        if (!self)
            co_return;
        if (error) {
            Q_EMIT self->failed(error->message());
        } else {
            self->setSettings(change.settings);
            if (self->store())
                self->store()->settingsChanged();
        }
    }
    co_await loadWorkerNames(self);
}

QCoro::Task<> AccountController::loadWorkerNames(Self self)
{
    if (!self || !self->m_settings.isConfigured())
        co_return;
    const auto names = co_await CloudflareClient::listWorkers(
        CloudflareClient(self->network(), self->m_settings), QDateTime::currentDateTimeUtc());
    if (!self)
        co_return;
    self->m_workers = names ? names.value() : QStringList {};
    Q_EMIT self->workersChanged();
    Q_EMIT self->loaded();
}

QCoro::Task<> AccountController::saveChange(Self self, UsageSettings changed)
{
    const auto files = self->storage();
    if (!files)
        co_return;
    const auto error = co_await AccountStore::save(files->shared, changed);
    if (!self)
        co_return;
    if (error) {
        Q_EMIT self->failed(error->message());
        // The pickers show the old selection again.
        Q_EMIT self->settingsChanged();
        Q_EMIT self->workersChanged();
        co_return;
    }
    self->setSettings(changed);
    if (self->store())
        self->store()->settingsChanged();
}

void AccountController::selectAccount(int index)
{
    if (index < 0 || index >= m_settings.savedAccounts.size())
        return;
    const auto id = m_settings.savedAccounts.at(index).id;
    if (id != m_settings.accountID) [[maybe_unused]]
        auto task = switchAccountTask(this, id);
}

QCoro::Task<> AccountController::switchAccountTask(Self self, QString id)
{
    const auto files = self->storage();
    if (!files)
        co_return;
    auto switched = co_await AccountStore::switchAccount(files->shared, self->m_settings, id);
    if (self)
        co_await saveChange(self, switched);
}

void AccountController::selectWorker(int index)
{
    const auto entries = workerEntries();
    if (index < 0 || index >= entries.size())
        return;
    const auto entry = entries.at(index).toMap();
    if (entry.value(QStringLiteral("divider")).toBool())
        return;
    auto copy = m_settings;
    copy.workerScript = entry.value(QStringLiteral("name")).toString();
    if (copy.workerScript != m_settings.workerScript) [[maybe_unused]]
        auto task = saveChange(this, copy);
}

void AccountController::selectPlan(int index)
{
    const auto plans = allPlans();
    if (index < 0 || index >= plans.size() || plans.at(index) == m_settings.plan)
        return;
    auto copy = m_settings;
    copy.plan = plans.at(index);
    [[maybe_unused]] auto task = saveChange(this, copy);
}

void AccountController::selectCycleDay(int index)
{
    const int day = index + BillingCycle::firstStartDay;
    if (BillingCycle::validStartDay(day) != day || day == m_settings.cycleDay)
        return;
    auto copy = m_settings;
    copy.cycleDay = day;
    [[maybe_unused]] auto task = saveChange(this, copy);
}

void AccountController::useWorker(const QString &name)
{
    auto copy = m_settings;
    copy.workerScript = name;
    [[maybe_unused]] auto task = saveChange(this, copy);
}

void AccountController::toggleAddingAccount()
{
    m_addingAccount = !m_addingAccount;
    Q_EMIT addingAccountChanged();
}

void AccountController::removeCurrentAccount()
{
    if (!m_settings.accountID.isEmpty()) [[maybe_unused]]
        auto task = removeAccountTask(this, m_settings.accountID);
}

QCoro::Task<> AccountController::removeAccountTask(Self self, QString id)
{
    const auto files = self->storage();
    if (!files)
        co_return;
    auto change = co_await AccountStore::removeAccount(files->shared, self->m_settings, id);
    if (!self)
        co_return;
    if (change.error) {
        Q_EMIT self->failed(change.error->message());
        co_return;
    }
    self->m_workers.clear();
    self->setSettings(change.settings);
    if (self->store())
        self->store()->settingsChanged();
}

} // namespace Tallyglass
