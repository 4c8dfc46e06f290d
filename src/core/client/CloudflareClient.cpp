#include "CloudflareClient.h"

#include "AnswerBudget.h"
#include "AnswerReader.h"
#include "AwaitAll.h"
#include "Cancellation.h"
#include "Catalog.h"
#include "GraphQLString.h"
#include "HttpTransport.h"
#include "Network.h"
#include "Resources.h"
#include "UsageQueries.h"
#include "UtcCalendar.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace Tallyglass {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// 2025-03-14T09:26:53Z: UTC, no fractional seconds.
QString isoMoment(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

// 2025-03-14: the moment's UTC calendar date.
QString isoDate(const QDateTime &moment)
{
    return UtcCalendar::date(moment).toString(Qt::ISODate);
}

QString accountPrefix(const QString &accountID)
{
    return QStringLiteral("{ viewer { accounts(filter: { accountTag: ") + quoted(accountID)
        + QStringLiteral(" }) { rows: ");
}

// " dimensions { actionType date }" and the like. Every window is split by
// UTC day: the month's answer then holds its daily figures too.
QString dimensionsBlock(const MetricSpec &spec)
{
    QStringList dimensions;
    if (spec.actionTypes)
        dimensions << QStringLiteral("actionType");
    if (!spec.groupBy.isEmpty())
        dimensions << spec.groupBy;
    dimensions << QStringLiteral("date");
    return QStringLiteral(" dimensions { ") + dimensions.join(QLatin1Char(' '))
        + QStringLiteral(" }");
}

// "stepCount storageRate": the row's field and those it is queried with,
// sorted, so that every row of one dataset asks the same text.
QString fieldsOf(const MetricSpec &spec)
{
    auto fields = spec.queriedWith;
    fields.append(spec.field);
    fields.sort();
    return fields.join(QLatin1Char(' '));
}

bool isAccountID(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{32}")));
    return pattern.match(text).hasMatch();
}

HttpTransport::Request request(const CloudflareClient &client,
    HttpTransport::Request::Method method, QUrl url, QByteArray body = {})
{
    return HttpTransport::Request { method, std::move(url), client.settings().apiToken,
        std::move(body), client.timeout(), client.maxAnswerBytes(), client.budget(),
        client.cancellation() };
}

// A row's figures from its today and month readings.
UsageReadings::Row rowReadings(
    const MetricSpec &spec, const UsageQueries::Reading &today, const UsageQueries::Reading &month)
{
    return UsageReadings::Row { spec.id, today.value, month.value,
        today.error ? today.error : month.error, month.daily };
}

// What fails a refresh as a whole, or nothing when its figures may stand
// side by side with their own errors. A reading that the rate limit or the
// network stopped says nothing about its dataset: shown beside the others it
// would blank good data with "try later". The longest rate-limit wait asked
// wins over everything, then the first failure of the network.
std::optional<ClientError> refreshFailure(const UsageQueries::Figures &figures)
{
    std::optional<ClientError> worst;
    for (const auto &answer : figures) {
        for (const auto &figure : answer) {
            if (figure || !figure.error().failsWholeRefresh())
                continue;
            const auto &error = figure.error();
            const bool limited = error.kind() == ClientError::Kind::RateLimited;
            if (!worst
                || (limited
                    && (worst->kind() != ClientError::Kind::RateLimited
                        || error.waitSeconds() > worst->waitSeconds())))
                worst = error;
        }
    }
    return worst;
}

bool everyReadingFailed(const QList<UsageReadings::Row> &rows)
{
    return !rows.isEmpty() && rows.first().error
        && std::all_of(rows.begin(), rows.end(),
            [](const UsageReadings::Row &row) { return !row.today && !row.month; });
}

} // namespace

CloudflareClient::CloudflareClient(Network *network, UsageSettings settings, QUrl endpoint)
    : m_network(network)
    , m_settings(std::move(settings))
    , m_endpoint(std::move(endpoint))
{ }

QUrl CloudflareClient::defaultEndpoint()
{
    return endpointFor(Resources::apiBaseURL());
}

QUrl CloudflareClient::endpointFor(const QUrl &apiBase)
{
    auto url = apiBase;
    auto path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/client/v4/graphql"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl CloudflareClient::accountsURL() const
{
    auto url = m_endpoint;
    const auto path = url.path();
    url.setPath(path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("accounts"));
    url.setQuery(QStringLiteral("per_page=%1").arg(accountsPageSize));
    url.setFragment(QString());
    return url;
}

QUrl CloudflareClient::billingURL() const
{
    auto url = accountsURL();
    url.setPath(url.path() + QLatin1Char('/') + m_settings.accountID.toLower()
        + QStringLiteral("/billable-usage"));
    url.setQuery(QString());
    return url;
}

Network *CloudflareClient::network() const
{
    return m_network;
}

QCoro::Task<Result<QJsonObject>> CloudflareClient::runQuery(CloudflareClient client, QString query)
{
    const QJsonObject body { { QStringLiteral("query"), query } };
    auto answer = co_await Network::send(client.network(),
        request(client, HttpTransport::Request::Method::Post, client.endpoint(),
            QJsonDocument(body).toJson(QJsonDocument::Compact)));
    if (!answer)
        co_return answer.error();
    co_return AnswerReader::graphQLData(*answer);
}

QCoro::Task<Result<double>> CloudflareClient::fetchMetricWindow(
    CloudflareClient client, MetricSpec spec, QDateTime start, QDateTime end)
{
    const auto data = co_await runQuery(client, client.metricQuery(spec, start, end));
    if (!data)
        co_return data.error();
    const auto reading = AnswerReader::metricReading(spec, *data);
    if (!reading)
        co_return reading.error();
    co_return reading->total;
}

namespace {

// One query of a refresh, its answer read with each spec that reads it. The
// parsed answer is freed here, as soon as it has been read: held until the
// refresh's last answer, the parse trees of 30 answers could take gigabytes.
QCoro::Task<std::vector<Result<AnswerReader::MetricReading>>> readFigures(
    CloudflareClient client, QString query, QList<MetricSpec> specs)
{
    const auto data = co_await CloudflareClient::runQuery(client, query);
    std::vector<Result<AnswerReader::MetricReading>> figures;
    for (const auto &spec : specs)
        figures.push_back(data ? AnswerReader::metricReading(spec, *data)
                               : Result<AnswerReader::MetricReading>(data.error()));
    co_return figures;
}

} // namespace

QCoro::Task<Result<UsageReadings>> CloudflareClient::fetchUsage(
    CloudflareClient client, QDateTime now)
{
    if (client.settings().accountID.isEmpty() || client.settings().apiToken.isEmpty())
        co_return ClientError::notConfigured();
    if (!isAccountID(client.settings().accountID))
        co_return ClientError::badAccountID();

    client.m_budget = std::make_shared<AnswerBudget>(client.refreshAnswerBytes());
    const auto todayStart = UtcCalendar::startOfDay(now);
    const auto cycle = client.settings().cycle(now);
    const auto monthStart = cycle.start;
    UsageQueries queries(client);
    QList<std::pair<qsizetype, qsizetype>> windows; // today's and month's handles per row
    for (const auto &spec : catalog())
        windows.append({ queries.add(spec, todayStart, now), queries.add(spec, monthStart, now) });

    // Started now, so that it runs beside the queries.
    std::optional<QCoro::Task<Result<std::optional<AnswerReader::BillableUsage>>>> billing;
    if (client.settings().plan == Plan::Paid)
        billing.emplace(fetchBilling(client));
    std::vector<QCoro::Task<std::vector<Result<AnswerReader::MetricReading>>>> tasks;
    for (qsizetype text = 0; text < queries.texts().size(); ++text)
        tasks.push_back(readFigures(client, queries.texts().at(text), queries.readers().at(text)));
    const auto figures = co_await awaitAll(std::move(tasks));
    // Awaited in a statement of its own: GCC 12 mishandles a co_await inside
    // a conditional expression.
    std::optional<Result<std::optional<AnswerReader::BillableUsage>>> billed;
    if (billing)
        billed = co_await std::move(*billing);
    // A refresh cut short (the application quits) measured nothing.
    if (client.cancellation() && client.cancellation()->isCancelled())
        co_return ClientError::cancelled();
    if (auto failure = refreshFailure(figures))
        co_return std::move(*failure);

    UsageReadings readings;
    readings.fetchedAt = now.toUTC();
    readings.plan = client.settings().plan;
    readings.cycle = cycle;
    readings.source = client.settings().scopeKey();
    for (qsizetype index = 0; index < catalog().size(); ++index) {
        readings.rows.append(
            rowReadings(catalog().at(index), queries.reading(windows.at(index).first, figures),
                queries.reading(windows.at(index).second, figures)));
    }
    if (everyReadingFailed(readings.rows))
        co_return ClientError::graphQL(*readings.rows.first().error);
    if (billed && !*billed)
        readings.billingProblem = billed->error().message();
    else if (billed)
        readings.billing = **billed;
    co_return readings;
}

QCoro::Task<Result<QList<CloudflareClient::Account>>> CloudflareClient::listAccounts(
    CloudflareClient client)
{
    const auto answer = co_await Network::send(client.network(),
        request(client, HttpTransport::Request::Method::Get, client.accountsURL()));
    if (!answer)
        co_return answer.error();
    co_return AnswerReader::accounts(*answer, accountsPageSize);
}

QCoro::Task<Result<std::optional<AnswerReader::BillableUsage>>> CloudflareClient::fetchBilling(
    CloudflareClient client)
{
    const auto answer = co_await Network::send(client.network(),
        request(client, HttpTransport::Request::Method::Get, client.billingURL()));
    if (!answer)
        co_return answer.error();
    co_return AnswerReader::billableUsage(*answer);
}

QCoro::Task<Result<QStringList>> CloudflareClient::listWorkers(
    CloudflareClient client, QDateTime now)
{
    const auto data = co_await runQuery(client, client.workersQuery(now));
    if (!data)
        co_return data.error();
    co_return AnswerReader::workerNames(*data);
}

QString CloudflareClient::metricQuery(
    const MetricSpec &spec, const QDateTime &start, const QDateTime &end) const
{
    QStringList conditions;
    switch (spec.timeFilter) {
    case MetricSpec::TimeFilter::Datetime:
        conditions << QStringLiteral("datetime_geq: ") + quoted(isoMoment(start))
                   << QStringLiteral("datetime_lt: ") + quoted(isoMoment(end));
        break;
    case MetricSpec::TimeFilter::DatetimeHour:
        conditions << QStringLiteral("datetimeHour_geq: ") + quoted(isoMoment(start))
                   << QStringLiteral("datetimeHour_lt: ") + quoted(isoMoment(end));
        break;
    case MetricSpec::TimeFilter::Date:
        conditions << QStringLiteral("date_geq: ") + quoted(isoDate(start))
                   << QStringLiteral("date_leq: ") + quoted(isoDate(end));
        break;
    }
    if (spec.byScript && !m_settings.workerScript.isEmpty())
        conditions << QStringLiteral("scriptName: ") + graphQLString(m_settings.workerScript);
    return accountPrefix(m_settings.accountID) + spec.dataset
        + QStringLiteral("(limit: 10000, filter: { ") + conditions.join(QStringLiteral(", "))
        + QStringLiteral(" }) { ") + spec.aggregate + QStringLiteral(" { ") + fieldsOf(spec)
        + QStringLiteral(" }") + dimensionsBlock(spec) + QStringLiteral(" } } } }");
}

QString CloudflareClient::workersQuery(const QDateTime &now) const
{
    constexpr qint64 sevenDays = 7 * 24 * 60 * 60;
    return accountPrefix(m_settings.accountID)
        + QStringLiteral("workersInvocationsAdaptive(limit: %1, filter: { datetime_geq: ")
              .arg(workersListLimit)
        + quoted(isoMoment(now.addSecs(-sevenDays))) + QStringLiteral(", datetime_lt: ")
        + quoted(isoMoment(now))
        + QStringLiteral(" }, orderBy: [sum_requests_DESC]) { dimensions { scriptName } } } } }");
}

size_t qHash(const CloudflareClient::Account &account, size_t seed)
{
    return qHashMulti(seed, account.id, account.name);
}

} // namespace Tallyglass
