#include "UsageStore.h"

#include "CloudflareClient.h"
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
    explicit TaskScope(UsageStore *store)
        : m_store(store)
    {
        ++m_store->m_runningTasks;
    }
    ~TaskScope()
    {
        if (--m_store->m_runningTasks == 0)
            Q_EMIT m_store->idle();
    }
    TaskScope(const TaskScope &) = delete;
    TaskScope &operator=(const TaskScope &) = delete;

private:
    UsageStore *m_store;
};

UsageStore::Options UsageStore::applicationOptions()
{
    Options options;
    options.alerts = UsageAlerts::shared();
    options.logindBus = QDBusConnection::systemBus();
    options.sessionBus = QDBusConnection::sessionBus();
    return options;
}

UsageStore::UsageStore(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_alerts(m_options.alerts)
{
    m_settings = UsageSettings::loadDocument();
    const auto stored = SharedStore::loadSnapshot();
    if (stored && stored->source == m_settings.scopeKey())
        m_snapshot = stored;

    auto clocks = m_options.clocks ? m_options.clocks : std::make_shared<SystemClocks>();
    m_wake = std::make_unique<WakeMonitor>(clocks, m_options.logindBus, m_options.tickInterval);
    connect(m_wake.get(), &WakeMonitor::tick, this, &UsageStore::onTick);
    connect(m_wake.get(), &WakeMonitor::woke, this, [this] { detach(refreshAfterWake()); });

    m_signal = std::make_unique<SnapshotSignal>(SharedStore::snapshotChangedName());
    connect(m_signal.get(), &SnapshotSignal::received, this, &UsageStore::snapshotChangedElsewhere);

    detach(loopPass());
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
    if (settings == m_settings)
        return;
    m_settings = settings;
    Q_EMIT settingsValueChanged();
}

QCoro::Task<> UsageStore::refresh(double minimumAge)
{
    if (m_stopping)
        co_return;
    if (m_busy) {
        if (minimumAge == 0)
            m_refreshAgain = true;
        co_return;
    }
    co_await runRefresh(minimumAge);
}

QCoro::Task<> UsageStore::runRefresh(double minimumAge)
{
    TaskScope scope(this);
    // Held from before the first wait, so a second request never starts a
    // second refresh while the settings load.
    m_busy = true;
    co_await loadSettings();
    if (!m_stopping && !m_settings.isConfigured() && !m_settings.tokenUnavailable()) {
        setProblem(std::nullopt);
    } else if (!m_stopping) {
        setRefreshing(true);
        const auto result = co_await UsageRefresher::refresh(minimumAge, m_options.refresher);
        setRefreshing(false);
        if (result.snapshot && !m_stopping) {
            // The settings may have changed while the refresh ran.
            if (result.snapshot->source == m_settings.scopeKey()) {
                adopt(*result.snapshot);
                setProblem(result.problem);
            }
        } else if (!m_stopping) {
            setProblem(result.problem);
        }
        if (result.fetched)
            reloadWidgetTimelines();
    }
    m_busy = false;
    if (m_refreshAgain && !m_stopping) {
        m_refreshAgain = false;
        co_await refresh(0);
    }
}

QCoro::Task<std::optional<UsageSettings>> UsageStore::loadSettings()
{
    const auto ticket = ++m_settingsLoadsStarted;
    auto settings = co_await UsageSettings::load();
    // A load that finishes after a newer one must not overwrite it.
    if (ticket < m_settingsLoadApplied || m_stopping)
        co_return std::nullopt;
    m_settingsLoadApplied = ticket;
    setSettings(settings);
    co_return settings;
}

void UsageStore::settingsChanged()
{
    if (!m_stopping)
        detach(followSettings());
}

QCoro::Task<> UsageStore::followSettings()
{
    TaskScope scope(this);
    const auto loaded = co_await loadSettings();
    if (!loaded)
        co_return;
    const auto key = m_settings.scopeKey();
    if (!m_snapshot || m_snapshot->source != key) {
        const auto stored = SharedStore::loadSnapshot();
        setSnapshot(stored && stored->source == key ? stored : std::nullopt);
        setProblem(std::nullopt);
    }
    reloadWidgetTimelines();
    co_await refresh(0);
}

QCoro::Task<> UsageStore::selectAccount(QString accountID)
{
    TaskScope scope(this);
    auto settings = co_await UsageSettings::load();
    if (settings.accountID == accountID || m_stopping)
        co_return;
    settings = co_await UsageSettings::switchAccount(std::move(settings), accountID);
    const auto error = co_await UsageSettings::save(settings);
    if (error) {
        setProblem(error->message());
        co_return;
    }
    settingsChanged();
}

void UsageStore::snapshotChangedElsewhere()
{
    if (m_stopping)
        return;
    // Another writer (the command line) may have changed the settings too.
    if (UsageSettings::loadDocument().scopeKey() != m_settings.scopeKey()) {
        settingsChanged();
        return;
    }
    detach(followSnapshotSignal());
}

QCoro::Task<> UsageStore::followSnapshotSignal()
{
    TaskScope scope(this);
    if (!co_await loadSettings())
        co_return;
    const auto stored = SharedStore::loadSnapshot();
    if (!stored || stored->source != m_settings.scopeKey())
        co_return;
    adopt(*stored);
    setProblem(std::nullopt);
}

QCoro::Task<> UsageStore::loopPass()
{
    TaskScope scope(this);
    m_passRunning = true;
    co_await refresh(m_options.loopMinimumAge);
    m_passRunning = false;
    if (m_wake)
        m_nextPassAt = m_wake->bootTime() + m_options.passInterval;
}

QCoro::Task<> UsageStore::refreshAfterWake()
{
    TaskScope scope(this);
    co_await refresh(m_options.wakeMinimumAge);
}

void UsageStore::onTick(double bootTime)
{
    if (!m_passRunning && !m_stopping && bootTime >= m_nextPassAt)
        detach(loopPass());
}

void UsageStore::adopt(const UsageSnapshot &snapshot)
{
    const auto shownAt = m_snapshot ? m_snapshot->fetchedAt : QDateTime();
    if (shownAt.isValid() && snapshot.fetchedAt <= shownAt)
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
    // A refresh may still be between the keyring and the network: abort
    // again until every task has ended.
    while (m_runningTasks > 0) {
        CloudflareClient::abortRequests();
        co_await qCoro(this, &UsageStore::idle, std::chrono::milliseconds(200));
    }
}

} // namespace Tallyglass
