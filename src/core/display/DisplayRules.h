#pragma once

#include "MetricValue.h"
#include "Plan.h"
#include "UsageSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// How full a metric looks: red from 0.85, orange from 0.6, green below.
enum class LevelColor { Green, Orange, Red };

LevelColor levelColor(double fraction);

// "<1%" for 0 < f < 0.01, otherwise the whole percentage ("0%", "150%").
QString percentText(double fraction);

// The plan's reading, and " / limit" (or another separator) when a limit is known.
QString usageText(const MetricValue &value, Plan plan, const QString &separator);

// The failure of a part of a summed row (the Pages Functions part of Worker
// requests, the SQLite part of Durable Object storage): both readings are
// there, yet an error was recorded, so the figures are short of that part.
// Nothing when the readings are whole.
std::optional<QString> partialFailure(const MetricValue &value);

// "Part of this figure could not be read: " followed by the failure.
QString partialFailureNote(const QString &failure);

// "Cloudflare billed $4.10 for Dec 1 – Dec 18": the billing API's figure
// beside the estimate; empty without one.
QString billedText(const UsageSnapshot &snapshot);

// "Cloudflare billed 1.3M, 30% above this estimate.": when the row's billed
// figure and its month reading differ by more than 10 % of the reading;
// empty otherwise.
QString billedDifferenceText(const MetricValue &value);

// What a screen reader says of a metric, in one sentence: its label, the
// share of the plan's limit and the figures ("Worker requests: 72% of
// today's limit, 72k of 100k"), or the reading alone without a limit; then
// the pace, the partial-failure note and the billed difference where they
// are given or recorded.
QString spokenText(
    const MetricValue &value, Plan plan, const std::optional<QString> &pace = std::nullopt);

// Ranked values at 1% of their limit or more, fullest first.
QList<MetricValue> prominentValues(const UsageSnapshot &snapshot);

// Ranked values under 1%, then the values without a limit, keeping only those
// whose reading is above zero.
QList<MetricValue> minorValues(const UsageSnapshot &snapshot);

// The values shown small under the fullest and the given rows: the
// minorValues that are neither.
QList<MetricValue> smallValues(const UsageSnapshot &snapshot, const QList<MetricValue> &rows);

// A paid month's bill with this overage: the overage and the Workers Paid
// subscription.
double billUSD(double overageUSD);

// The bill of the estimated overage so far; absent without an estimate.
std::optional<double> estimatedBillUSD(const UsageSnapshot &snapshot);

// How long ago something happened, in the largest whole unit: under a
// minute is now (count 0), then minutes, hours and days. A moment after now
// counts as now.
struct Age
{
    enum class Unit { Now, Minutes, Hours, Days };
    Unit unit;
    int count;
};

Age ageBetween(const QDateTime &then, const QDateTime &now);

// How long ago fetchedAt was, as a sentence: "Updated now", "Updated 5 min.
// ago", "Updated 2 hr. ago", "Updated yesterday", "Updated 3 days ago".
QString updatedAgoText(const QDateTime &fetchedAt, const QDateTime &now);

// The short form, for beside a time: "just now", "5 min ago", "2 h ago",
// "3 d ago".
QString shortAgeText(const QDateTime &then, const QDateTime &now);

// The one-line plan status: the estimate followed by " over", "Limit reached"
// or "Within plan".
struct PlanStatusLine
{
    enum class Kind { Over, LimitReached, WithinPlan };
    Kind kind;
    QString text;
    QString tooltip; // empty without an estimate
};

PlanStatusLine planStatus(const UsageSnapshot &snapshot);

} // namespace Tallyglass
