#pragma once

#include "BillableUsage.h"
#include "CloudflareClient.h"
#include "DailyFigure.h"
#include "HttpTransport.h"
#include "MetricSpec.h"
#include "Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

// How the client reads Cloudflare's answers. Pure functions, so the bench can
// time them apart from the network.
namespace Tallyglass::AnswerReader {

// A Retry-After header's wait in seconds: delay-seconds, or an HTTP date
// counted from now (0 when past); nothing when absent or unreadable.
std::optional<int> retryAfterSeconds(const QByteArray &header, const QDateTime &now);

// runQuery's reading: RateLimited for HTTP 429 (with Retry-After's wait) or
// an "errors" message saying the rate limit was reached (with Retry-After's
// wait, else the one the message names, else none),
// Http for another status outside 200-299 (body unread),
// Transport for a body that is not JSON ("Cloudflare's answer was not valid
// JSON." when it was sent as JSON, else the status and the content type),
// GraphQL for a non-empty "errors" list of objects (their string messages,
// made one line each by displayLine, blank ones left out, joined with "; ",
// or "GraphQL error"),
// else "data" when it is an object and an empty object otherwise. A top-level
// value that is not an object reads as an empty object.
Result<QJsonObject> graphQLData(const HttpTransport::Answer &answer);

// One query's figure over its window and per UTC day of its rows'
// dimensions.date (days without rows are missing; rows without a date count
// in the total only).
struct MetricReading
{
    double total = 0;
    QList<DailyFigure> daily = {}; // oldest first
};

// fetchMetricWindow's strict walk of "data": viewer.accounts[0].rows must be
// there (else GraphQL "Unexpected response for <dataset>"); rows are filtered
// by action type, combined by the catalog row's aggregate (with groupBy: per
// value of that dimension, the groups then added) and scaled. The days are
// combined alike, each on its own; with peakDay the window's figure is its
// largest day's.
Result<MetricReading> metricReading(const MetricSpec &spec, const QJsonObject &data);

// listWorkers' lenient walk: the rows' dimensions.scriptName strings in order,
// without "__unknown__", at most the 100 the query asks for; any unexpected
// shape gives an empty list.
QStringList workerNames(const QJsonObject &data);

// listAccounts' reading: HTTP 429 is RateLimited as in graphQLData; then the
// first "errors" message wins (made one line;
// a blank one counts as none),
// then the status, then a body that is not JSON (as graphQLData says it) or
// holds no "result" list of objects. Only elements whose "id" is exactly 32
// hex digits are taken, each ID once, at most pageSize of them; names are made
// one line. An empty "result" list is an empty listing; one whose elements
// were all skipped is a failure, not an empty listing.
Result<QList<CloudflareClient::Account>> accounts(
    const HttpTransport::Answer &answer, qsizetype pageSize);

// The billing API's answer: nothing when the token may not read billing
// (HTTP 403, or an error with code 9109 or 10000); a failure for any other
// error, status or a "result" that is not a list of records each with a
// ServiceName, a numeric ConsumedQuantity and BilledCost (ContractedCost in
// the first published shape) and an ISO 8601 BillingPeriodStart. Fields not
// named here are ignored.
Result<std::optional<BillableUsage>> billableUsage(const HttpTransport::Answer &answer);

} // namespace Tallyglass::AnswerReader
