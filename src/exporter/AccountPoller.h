#pragma once

#include "ExporterConfig.h"
#include "MetricsExposition.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace Tallyglass {
class Network;
}

namespace Tallyglass::Exporter {

// Refreshes every account of the configuration in the background, one at a
// time, through the app's refresher at the configured interval (or later,
// when Cloudflare's rate limit asks for a longer wait), and keeps each
// account's latest outcome. Nothing it holds is ever fetched on demand.
class AccountPoller : public QObject
{
    Q_OBJECT

public:
    // Refreshes over the files of storage, through network (the program's).
    AccountPoller(
        Network *network, Storage storage, ExporterConfig config, QObject *parent = nullptr);

    // Starts with every account due at once.
    void start();

    // What each account's series show now, in the configuration's order.
    QList<Cli::AccountReading> readings() const;

    // How many refreshes have finished since the start.
    quint64 refreshes() const { return m_refreshes; }

    // A test's requests time out sooner.
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }

Q_SIGNALS:
    // An account's reading changed, or a rate limit ended.
    void changed();

private:
    struct Account
    {
        ExporterAccount config;
        RefreshResult result;
        bool refreshed = false;
        std::optional<QDateTime> rateLimitedUntil;
        quint64 queriesSent = 0;
        QDateTime due;
    };

    void scheduleNext();
    QCoro::Task<> refreshDue();
    QCoro::Task<> refreshAccount(qsizetype index);
    void record(qsizetype index, RefreshResult result, quint64 queries);
    UsageSettings settingsOf(const ExporterAccount &account, const QString &token) const;

    QPointer<Network> m_network;
    const Storage m_storage;
    const double m_interval;
    QList<Account> m_accounts;
    QTimer m_next;
    QTimer m_rateLimitEnds;
    bool m_running = false;
    quint64 m_refreshes = 0;
    std::chrono::milliseconds m_requestTimeout { 20000 };
};

} // namespace Tallyglass::Exporter
