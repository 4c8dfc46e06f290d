#include "AccountPoller.h"

#include "AccountToken.h"
#include "Cancellation.h"
#include "Network.h"
#include "UsageRefresher.h"

#include <QCoreApplication>

namespace Tallyglass::Exporter {

AccountPoller::AccountPoller(
    Network *network, Storage storage, ExporterConfig config, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_storage(std::move(storage))
    , m_interval(config.intervalSeconds)
{
    for (auto &account : config.accounts) {
        Account state { std::move(account), {}, false, std::nullopt, 0, {} };
        state.result.problem
            = QCoreApplication::translate("AccountPoller", "Not refreshed since the start yet.");
        m_accounts.append(std::move(state));
    }
    m_next.setSingleShot(true);
    m_next.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_next, &QTimer::timeout, this, [this] { refreshDue(); });
    m_rateLimitEnds.setSingleShot(true);
    connect(&m_rateLimitEnds, &QTimer::timeout, this, [this] {
        Q_EMIT changed();
        scheduleNext();
    });
}

void AccountPoller::start()
{
    const auto now = QDateTime::currentDateTimeUtc();
    for (auto &account : m_accounts)
        account.due = now;
    scheduleNext();
}

QList<Cli::AccountReading> AccountPoller::readings() const
{
    const auto now = QDateTime::currentDateTimeUtc();
    QList<Cli::AccountReading> readings;
    readings.reserve(m_accounts.size());
    for (const auto &account : m_accounts) {
        const auto &config = account.config;
        Cli::AccountReading reading { config.id, config.name, config.worker, config.plan,
            account.result, std::nullopt, account.queriesSent, config.budgetUSD };
        if (account.rateLimitedUntil && *account.rateLimitedUntil > now)
            reading.rateLimitedUntil = account.rateLimitedUntil;
        readings.append(std::move(reading));
    }
    return readings;
}

void AccountPoller::scheduleNext()
{
    if (m_running || m_accounts.isEmpty())
        return;
    const auto now = QDateTime::currentDateTimeUtc();
    QDateTime first = m_accounts.first().due;
    std::optional<QDateTime> limitEnds;
    for (const auto &account : std::as_const(m_accounts)) {
        first = std::min(first, account.due);
        if (account.rateLimitedUntil && *account.rateLimitedUntil > now)
            limitEnds = std::min(
                limitEnds.value_or(*account.rateLimitedUntil), *account.rateLimitedUntil);
    }
    m_next.start(std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(first))));
    if (limitEnds)
        m_rateLimitEnds.start(std::chrono::milliseconds(now.msecsTo(*limitEnds) + 1));
}

QCoro::Task<> AccountPoller::refreshDue()
{
    if (m_running)
        co_return;
    m_running = true;
    // Every account due by now, one after another, in the configuration's order.
    for (qsizetype i = 0; i < m_accounts.size(); ++i) {
        if (m_accounts.at(i).due <= QDateTime::currentDateTimeUtc())
            co_await refreshAccount(i);
    }
    m_running = false;
    scheduleNext();
}

UsageSettings AccountPoller::settingsOf(const ExporterAccount &account, const QString &token) const
{
    UsageSettings settings;
    settings.accountID = account.id;
    settings.apiToken = token;
    settings.workerScript = account.worker;
    settings.plan = account.plan;
    settings.cycleDay = account.cycleDay;
    settings.loadedToken = { account.id, TokenRead::found(token) };
    return settings;
}

QCoro::Task<> AccountPoller::refreshAccount(qsizetype index)
{
    const auto config = m_accounts.at(index).config;
    const auto token = co_await AccountToken::read(m_storage.shared, config);
    if (!token.problem.isEmpty()) {
        record(index, RefreshResult { std::nullopt, token.problem, false }, 0);
        co_return;
    }
    // Its own handle, which counts the requests it sends.
    const auto requests = std::make_shared<Cancellation>();
    UsageRefresher::Options options;
    options.network = m_network;
    options.cancellation = requests;
    options.requestTimeout = m_requestTimeout;
    options.settings = settingsOf(config, token.token);
    auto result = co_await UsageRefresher::refresh(m_storage, m_interval, std::move(options));
    record(index, std::move(result), requests->requestsSent());
}

void AccountPoller::record(qsizetype index, RefreshResult result, quint64 queries)
{
    auto &account = m_accounts[index];
    const auto now = QDateTime::currentDateTimeUtc();
    // A failed refresh keeps showing what the last good one read.
    if (!result.snapshot && account.refreshed)
        result.snapshot = account.result.snapshot;
    account.refreshed = true;
    account.queriesSent += queries;
    account.rateLimitedUntil
        = result.rateLimitWait ? std::optional(now.addSecs(*result.rateLimitWait)) : std::nullopt;
    const qint64 wait = std::max<qint64>(qint64(m_interval), result.rateLimitWait.value_or(0));
    account.due = now.addSecs(wait);
    account.result = std::move(result);
    ++m_refreshes;
    Q_EMIT changed();
}

} // namespace Tallyglass::Exporter
