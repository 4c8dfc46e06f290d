#pragma once

#include "MetricSpec.h"
#include "Result.h"
#include "UsageSettings.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>

namespace Tallyglass {

// The value every request to Cloudflare is made with: the connection settings
// and the GraphQL endpoint. Holds no connection state; copy it freely.
//
// The operations are coroutines on the calling thread's event loop. They take
// the client by value, so nothing they use can go away while they wait.
class CloudflareClient
{
public:
    // One account a token can see.
    struct Account
    {
        QString id;
        QString name; // the display name, or the ID when the answer has none

        friend bool operator==(const Account &, const Account &) = default;
    };

    explicit CloudflareClient(UsageSettings settings, QUrl endpoint = defaultEndpoint());

    // "CFUAPIBaseURL" followed by /client/v4/graphql.
    static QUrl defaultEndpoint();

    const UsageSettings &settings() const { return m_settings; }
    QUrl endpoint() const { return m_endpoint; }

    // Per-request time-out, 20 seconds unless a test shortens it.
    std::chrono::milliseconds timeout() const { return m_timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // Sends one GraphQL query; gives the answer's "data" object.
    static QCoro::Task<Result<QJsonObject>> runQuery(CloudflareClient client, QString query);

    // One metric over one window, combined and scaled.
    static QCoro::Task<Result<double>> fetchMetricWindow(
        CloudflareClient client, MetricSpec spec, QDateTime start, QDateTime end);

    // Every catalog metric for today and this month, all requests at once.
    static QCoro::Task<Result<UsageSnapshot>> fetchUsage(CloudflareClient client, QDateTime now);

    // The accounts the token can see (first page of 50).
    static QCoro::Task<Result<QList<Account>>> listAccounts(CloudflareClient client);

    // The account's Worker names of the last seven days, busiest first.
    static QCoro::Task<Result<QStringList>> listWorkers(CloudflareClient client, QDateTime now);

    // The query texts, exactly as sent.
    QString metricQuery(const MetricSpec &spec, const QDateTime &start, const QDateTime &end) const;
    QString workersQuery(const QDateTime &now) const;

private:
    UsageSettings m_settings;
    QUrl m_endpoint;
    std::chrono::milliseconds m_timeout { 20000 };
};

size_t qHash(const CloudflareClient::Account &account, size_t seed = 0);

} // namespace Tallyglass
