#pragma once

#include "BillableUsage.h"
#include "MetricSpec.h"
#include "Result.h"
#include "UsageReadings.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>

namespace Tallyglass {

class AnswerBudget;
class Cancellation;
class Network;

// The value every request to Cloudflare is made with: the program's network,
// the connection settings and the GraphQL endpoint, and the handle that
// cancels the operation it is given to. Holds no connection state; copy it
// freely.
//
// The operations are coroutines on the calling thread's event loop. They take
// the client by value, so nothing they use can go away while they wait. The
// token is sent only over HTTPS, or over plain HTTP to a loopback address;
// redirects are never followed and no failure text contains the token.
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

    // Answers larger than this fail instead of filling memory. The largest
    // real answer, 10,000 rows, is about 1 MB; a refresh holds at most 24 of
    // these at once.
    static constexpr qint64 defaultMaxAnswerBytes = 4 * 1024 * 1024;

    // network: the program's; without one (it went away) every operation
    // ends with a cancellation.
    CloudflareClient(Network *network, UsageSettings settings, QUrl endpoint = defaultEndpoint());

    // "CFUAPIBaseURL" followed by /client/v4/graphql.
    static QUrl defaultEndpoint();

    // The GraphQL endpoint on an API base such as https://api.cloudflare.com.
    static QUrl endpointFor(const QUrl &apiBase);

    Network *network() const;
    const UsageSettings &settings() const { return m_settings; }
    QUrl endpoint() const { return m_endpoint; }

    // How many accounts the listing asks for, and so at most takes.
    static constexpr int accountsPageSize = 50;
    // How many Worker names the Worker listing asks for, and so at most takes.
    static constexpr int workersListLimit = 100;

    // The accounts listing on the endpoint's host: /client/v4/accounts?per_page=50.
    QUrl accountsURL() const;
    // The account's billed usage of the current billing period:
    // /client/v4/accounts/<account ID>/billable-usage.
    QUrl billingURL() const;

    // Per-request time-out, 20 seconds unless a test shortens it.
    std::chrono::milliseconds timeout() const { return m_timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // The largest answer body accepted, 4 MiB unless a test changes it.
    qint64 maxAnswerBytes() const { return m_maxAnswerBytes; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }

    // What the answers of one fetchUsage may hold at once, together: room
    // for several of the largest real answers (a 10,000-row reading is about
    // 1 MiB), far less than a refresh's answers each at the cap.
    static constexpr qint64 defaultRefreshAnswerBytes = 16 * 1024 * 1024;
    qint64 refreshAnswerBytes() const { return m_refreshAnswerBytes; }
    void setRefreshAnswerBytes(qint64 bytes) { m_refreshAnswerBytes = bytes; }
    // The budget the client's requests share; fetchUsage sets one.
    const std::shared_ptr<AnswerBudget> &budget() const { return m_budget; }

    // The handle that ends the client's requests, owned by the caller of the
    // operation; null: they run to their end.
    const std::shared_ptr<Cancellation> &cancellation() const { return m_cancellation; }
    void setCancellation(std::shared_ptr<Cancellation> cancellation)
    {
        m_cancellation = std::move(cancellation);
    }

    // Sends one GraphQL query; gives the answer's "data" object (empty when the
    // answer has none). Fails with RateLimited on HTTP 429 or a rate-limit
    // error, with Http on another status outside 200-299 (the body
    // is then not read), with GraphQL on an "errors" list (messages joined with
    // "; "), with Transport on a network, time-out or JSON failure.
    static QCoro::Task<Result<QJsonObject>> runQuery(CloudflareClient client, QString query);

    // One query of a metric over one window, combined (sum or max, per group
    // with groupBy) and scaled. The row's addends are rows of their own here
    // (queryParts); fetchUsage adds them. Fails as runQuery does, or with
    // GraphQL "Unexpected response for <dataset>" when the answer has no
    // viewer.accounts[0].rows list. Empty rows give 0.
    static QCoro::Task<Result<double>> fetchMetricWindow(
        CloudflareClient client, MetricSpec spec, QDateTime start, QDateTime end);

    // Every catalog metric for today and the settings' billing cycle so far
    // (UTC days; the month readings with their daily figures), as read: one
    // request per distinct query text (48 without a Worker filter, 46 with
    // one; fewer on the 1st of a month), all at once; returns when all have
    // finished. Rows are in catalog order. A reading adds up the figures of
    // its queries; when one of them failed its text is the row's error, and
    // the reading is absent only when all failed. Fails only without account
    // ID or token (NotConfigured), with a malformed account ID (BadAccountID),
    // both before sending anything, or when every reading failed (GraphQL with
    // the first metric's text), or when any answer said Cloudflare's rate
    // limit was reached (RateLimited with the longest wait asked for; nothing
    // of the others is kept), or when the network failed any request
    // (Transport), the answers together passing refreshAnswerBytes() among
    // the failures; with a cancellation when its handle was cancelled before
    // the last answer. On the paid plan the billing API is read once beside
    // the queries; a token without Billing Read leaves it out, and any other
    // failure of it is only noted (UsageReadings::billingProblem).
    static QCoro::Task<Result<UsageReadings>> fetchUsage(CloudflareClient client, QDateTime now);

    // The billing API's answer (AnswerReader::billableUsage); nothing when
    // the token may not read billing.
    static QCoro::Task<Result<std::optional<AnswerReader::BillableUsage>>> fetchBilling(
        CloudflareClient client);

    // The accounts the token can see (first page of 50), in the answer's order,
    // read as AnswerReader::accounts says: only well-formed account IDs, at
    // most 50. An "errors" message wins over the HTTP status.
    static QCoro::Task<Result<QList<Account>>> listAccounts(CloudflareClient client);

    // The account's Worker names of the seven days before now, busiest first,
    // without "__unknown__". Fails as runQuery does; an unexpected answer
    // shape gives an empty list.
    static QCoro::Task<Result<QStringList>> listWorkers(CloudflareClient client, QDateTime now);

    // The query texts, exactly as sent.
    QString metricQuery(const MetricSpec &spec, const QDateTime &start, const QDateTime &end) const;
    QString workersQuery(const QDateTime &now) const;

private:
    QPointer<Network> m_network;
    UsageSettings m_settings;
    QUrl m_endpoint;
    std::chrono::milliseconds m_timeout { 20000 };
    qint64 m_maxAnswerBytes = defaultMaxAnswerBytes;
    qint64 m_refreshAnswerBytes = defaultRefreshAnswerBytes;
    std::shared_ptr<AnswerBudget> m_budget;
    std::shared_ptr<Cancellation> m_cancellation;
};

size_t qHash(const CloudflareClient::Account &account, size_t seed = 0);

} // namespace Tallyglass
