#include "UsageStore.h"

#include "AccountStore.h"
#include "Cancellation.h"
#include "ClientError.h"
#include "SharedStore.h"
#include "SnapshotSignal.h"
#include "SystemClocks.h"
#include "UsageAlerts.h"
#include "WakeMonitor.h"
#include "WidgetTimelines.h"

#include <QCoroSignal>

namespace Tallyglass {

namespace {

// Lets a task run on by itself; its frame is freed when it finishes.
void detach(QCoro::Task<> &&task)
{
    [[maybe_unused]] auto running = std::move(task);
}

} // namespace

// Counts the store's running tasks, so shutdown() can wait for them.
class UsageStore::TaskScope
{
public:
    explicit TaskScope(const Self &store)
        : m_store(store)
    {
        if (m_store)
            ++m_store->m_runningTasks;
    }
    ~TaskScope()
    {
        if (m_store && --m_store->m_runningTasks == 0)
            Q_EMIT m_store->idle();
    }
    TaskScope(const TaskScope &) = delete;
    TaskScope &operator=(const TaskScope &) = delete;

private:
    Self m_store;
};

UsageStore::Options UsageStore::applicationOptions(Network *network, UsageAlerts *alerts)
{
    Options options;
    options.refresher.network = network;
    options.alerts = alerts;
    options.logindBus = QDBusConnection::systemBus();
    options.sessionBus = QDBusConnection::sessionBus();
    return options;
}

UsageStore::UsageStore(Storage storage, Options options, QObject *parent)
    : QObject(parent)
    , m_storage(std::move(storage))
    , m_options(std::move(options))
    , m_alerts(m_options.alerts)
{
    // The token arrives with the first pass, which starts below.
    m_settings = UsageSettings::loadDocument(m_storage.shared);
    const auto stored = SharedStore::loadSnapshot(m_storage.shared);
    if (stored && stored->source == m_settings.scopeKey())
        m_snapshot = stored;

    auto clocks = m_options.clocks ? m_options.clocks : std::make_shared<SystemClocks>();
    m_wake = std::make_unique<WakeMonitor>(clocks, m_options.logindBus, m_options.tickInterval);
    connect(m_wake.get(), &WakeMonitor::tick, this, &UsageStore::onTick);
    connect(m_wake.get(), &WakeMonitor::woke, this, [this] { detach(refreshAfterWake(this)); });

    m_signal
        = std::make_unique<SnapshotSignal>(m_storage.folder, SharedStore::snapshotChangedName());
    connect(m_signal.get(), &SnapshotSignal::received, this, &UsageStore::snapshotChangedElsewhere);

    detach(loopPass(this));
}

UsageStore::~UsageStore() = default;

std::optional<MetricValue> UsageStore::fullestValue() const
{
    if (!m_snapshot)
        return std::nullopt;
    return Tallyglass::fullestValue(*m_snapshot);
}

void UsageStore::setSettings(const UsageSettings &settings)
{
    // Always kept, so how the token was read is current too; observers see
    // the stored settings, the token and whether the account counts as connected.
    const bool changed = settings != m_settings
        || settings.isConnected() != m_settings.isConnected()
        || settings.tokenUnavailable() != m_settings.tokenUnavailable();
    m_settings = settings;
    if (changed)
        Q_EMIT settingsValueChanged();
}

QCoro::Task<> UsageStore::refresh(double minimumAge)
{
    return refreshTask(this, minimumAge);
}

QCoro::Task<> UsageStore::refreshTask(Self store, double minimumAge)
{
    if (!store || store->m_stopping)
        co_return;
    if (store->m_busy) {
        if (minimumAge == 0)
            store->m_refreshAgain = true;
        co_return;
    }
    co_await runRefresh(store, minimumAge);
}

QCoro::Task<> UsageStore::runRefresh(Self store, double minimumAge)
{
    TaskScope scope(store);
    // Held from before the first wait, so a second request never starts a
    // second refresh while the settings load.
    store->m_busy = true;
    co_await loadSettings(store);
    if (!store || store->m_stopping)
        co_return;
    const auto &loaded = store->m_settings;
    if (!loaded.isConfigured() && !loaded.tokenUnavailable()
        && loaded.stored == UsageSettings::Stored::Fine) {
        store->setProblem(std::nullopt);
    } else if (const auto left = store->rateLimitLeft()) {
        store->setProblem(rateLimitText(*left));
    } else {
        const auto scope = store->m_settings.scopeKey();
        store->setRefreshing(true);
        auto options = store->m_options.refresher;
        options.cancellation = std::make_shared<Cancellation>();
        store->m_refreshCancellation = options.cancellation;
        const auto result
            = co_await UsageRefresher::refresh(store->m_storage, minimumAge, std::move(options));
        if (!store)
            co_return;
        store->m_refreshCancellation.reset();
        store->setRefreshing(false);
        if (store->m_stopping)
            co_return;
        // When the settings changed while it ran, the result is stale: neither
        // its snapshot nor its problem belongs to what is shown now.
        const bool stale = scope != store->m_settings.scopeKey()
            || (result.snapshot && result.snapshot->source != scope);
        if (!stale) {
            if (result.snapshot)
                store->adopt(*result.snapshot);
            store->setProblem(result.problem);
        }
        if (result.rateLimitWait)
            store->waitForRateLimit(*result.rateLimitWait);
        if (result.fetched)
            store->reloadWidgetTimelines();
    }
    store->m_busy = false;
    if (store->m_refreshAgain) {
        store->m_refreshAgain = false;
        co_await refreshTask(store, 0);
    }
}

QCoro::Task<UsageStore::Load> UsageStore::loadSettings(Self store)
{
    const auto ticket = ++store->m_settingsLoadsStarted;
    auto settings = co_await AccountStore::load(store->m_storage.shared);
    // A load that finishes after a newer one must not overwrite it.
    if (!store || store->m_stopping || ticket < store->m_settingsLoadApplied)
        co_return Load::Dropped;
    // Compared with the last applied load, not with what was there when this
    // one started: two loads running at once see one new token once.
    const auto &previous = store->m_settings;
    const bool newToken = store->m_tokenLoaded && previous.accountID == settings.accountID
        && !settings.apiToken.isEmpty() && settings.apiToken != previous.apiToken;
    store->m_settingsLoadApplied = ticket;
    store->m_tokenLoaded = true;
    store->setSettings(settings);
    co_return newToken ? Load::NewToken : Load::Applied;
}

void UsageStore::settingsChanged()
{
    if (m_stopping)
        return;
    // The stored scope applies at once, so a refresh of the previous scope
    // that returns meanwhile is discarded; the token follows from the store.
    // Until then another account's settings carry no token, never the last one's.
    auto settings = UsageSettings::loadDocument(m_storage.shared);
    if (settings.accountID == m_settings.accountID) {
        settings.apiToken = m_settings.apiToken;
        settings.loadedToken = m_settings.loadedToken;
    }
    m_settingsLoadApplied = ++m_settingsLoadsStarted;
    setSettings(settings);
    showStoredSnapshotOfScope();
    reloadWidgetTimelines();
    detach(followSettings(this));
}

void UsageStore::showStoredSnapshotOfScope()
{
    const auto key = m_settings.scopeKey();
    if (m_snapshot && m_snapshot->source == key)
        return;
    const auto stored = SharedStore::loadSnapshot(m_storage.shared);
    setSnapshot(stored && stored->source == key ? stored : std::nullopt);
    setProblem(std::nullopt);
}

QCoro::Task<> UsageStore::followSettings(Self store)
{
    TaskScope scope(store);
    co_await loadSettings(store);
    co_await refreshTask(store, 0);
}

void UsageStore::startRefresh(double minimumAge)
{
    detach(refresh(minimumAge));
}

void UsageStore::startSelectAccount(const QString &accountID)
{
    detach(selectAccount(accountID));
}

QCoro::Task<> UsageStore::selectAccount(QString accountID)
{
    return selectAccountTask(this, std::move(accountID));
}

QCoro::Task<> UsageStore::selectAccountTask(Self store, QString accountID)
{
    TaskScope scope(store);
    if (!store)
        co_return;
    const auto shared = store->m_storage.shared;
    auto settings = co_await AccountStore::load(shared);
    if (!store || store->m_stopping || settings.accountID == accountID)
        co_return;
    settings = co_await AccountStore::switchAccount(shared, std::move(settings), accountID);
    const auto error = co_await AccountStore::save(shared, settings);
    if (!store)
        co_return;
    if (error) {
        store->setProblem(error->message());
        co_return;
    }
    store->settingsChanged();
}

void UsageStore::snapshotChangedElsewhere()
{
    if (m_stopping)
        return;
    // Another writer (the command line) may have changed the settings too.
    if (UsageSettings::loadDocument(m_storage.shared).scopeKey() != m_settings.scopeKey()) {
        settingsChanged();
        return;
    }
    detach(followSnapshotSignal(this));
}

QCoro::Task<> UsageStore::followSnapshotSignal(Self store)
{
    TaskScope scope(store);
    const auto load = co_await loadSettings(store);
    if (load == Load::Dropped)
        co_return;
    const auto stored = SharedStore::loadSnapshot(store->m_storage.shared);
    if (stored && stored->source == store->m_settings.scopeKey()) {
        store->adopt(*stored);
        store->setProblem(std::nullopt);
    }
    // A new token for the same account (connected again elsewhere) deserves
    // a fresh reading rather than the last problem.
    if (load == Load::NewToken)
        co_await refreshTask(store, 0);
}

QCoro::Task<> UsageStore::loopPass(Self store)
{
    TaskScope scope(store);
    store->m_passRunning = true;
    co_await refreshTask(store, store->m_options.loopMinimumAge);
    if (!store)
        co_return;
    store->m_passRunning = false;
    // After a rate limit the next pass comes when its wait ends.
    store->m_nextPassAt = store->rateLimitLeft()
        ? store->m_rateLimitedUntil
        : store->bootTime() + store->m_options.passInterval;
}

QCoro::Task<> UsageStore::refreshAfterWake(Self store)
{
    TaskScope scope(store);
    co_await refreshTask(store, store->m_options.wakeMinimumAge);
}

void UsageStore::onTick(double bootTime)
{
    if (!m_passRunning && !m_stopping && bootTime >= m_nextPassAt)
        detach(loopPass(this));
}

double UsageStore::bootTime() const
{
    return m_wake ? m_wake->bootTime() : 0;
}

std::optional<double> UsageStore::rateLimitLeft() const
{
    const double left = m_rateLimitedUntil - bootTime();
    if (!m_wake || left <= 0)
        return std::nullopt;
    return left;
}

void UsageStore::waitForRateLimit(int seconds)
{
    if (!m_wake)
        return;
    m_rateLimitedUntil = m_wake->bootTime() + seconds;
    if (!m_passRunning)
        m_nextPassAt = m_rateLimitedUntil;
}

void UsageStore::adopt(const UsageSnapshot &snapshot)
{
    // An older snapshot never replaces a newer one, unless the shown one is
    // dated in the future: the clock was set back, and it would stay forever.
    const auto shownAt = m_snapshot ? m_snapshot->fetchedAt : QDateTime();
    if (shownAt.isValid() && snapshot.fetchedAt <= shownAt
        && shownAt <= m_options.refresher.clock())
        return;
    setSnapshot(snapshot);
    if (m_alerts)
        m_alerts->evaluate(snapshot, m_settings.accountID);
}

void UsageStore::setSnapshot(const std::optional<UsageSnapshot> &snapshot)
{
    if (snapshot == m_snapshot)
        return;
    m_snapshot = snapshot;
    Q_EMIT snapshotChanged();
}

void UsageStore::setProblem(const std::optional<QString> &problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

void UsageStore::setRefreshing(bool refreshing)
{
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    Q_EMIT refreshingChanged();
}

void UsageStore::reloadWidgetTimelines()
{
    WidgetTimelines::reloadAll(m_options.sessionBus);
}

QCoro::Task<> UsageStore::shutdown()
{
    m_stopping = true;
    m_wake.reset();
    m_signal.reset();
    // A refresh between the keyring and the network sends nothing more.
    if (m_refreshCancellation)
        m_refreshCancellation->cancel();
    Self store(this);
    if (store && store->m_runningTasks > 0)
        co_await qCoro(store.data(), &UsageStore::idle);
}

} // namespace Tallyglass
