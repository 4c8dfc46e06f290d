#pragma once

#include "DailyFigure.h"
#include "Plan.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// One metric's measurement in one snapshot.
struct MetricValue
{
    QString id;
    QString label;
    std::optional<double> today; // the UTC day so far, scaled; absent when that query failed
    // The billing cycle so far (UsageSnapshot::cycle), scaled; absent when
    // that query failed.
    std::optional<double> month;
    std::optional<QString> error; // the today failure, else the month failure
    std::optional<double> limit; // the plan's limit at fetch time
    QString unit; // "count", "bytes", "neurons", "ms", "GB-s" or "hours"
    // The limit is a monthly allowance on the free plan too (R2, Vectorize):
    // free then judges the month's reading.
    bool monthlyLimit = false;
    // The figures per UTC day the history keeps for the snapshot's scope
    // (DailyHistory), oldest first: up to 35 days ending on the fetch day,
    // the cycle's as this fetch read them; a day without usage may be
    // missing. Only the cycle's days when the history could not be written.
    QList<DailyFigure> daily = {};
    // The month's reading projected to the billing cycle's end at the recent
    // daily pace; absent when the row is not judged by the month, is a stored
    // amount, or has under two complete days to go by.
    std::optional<double> projected = {};
    // Cloudflare's own figure for the billing period, from its billing API,
    // in the row's unit; absent where the token may not read billing or
    // Cloudflare reports nothing for the row.
    std::optional<double> billed = {};

    friend bool operator==(const MetricValue &, const MetricValue &) = default;

    // The reading a plan judges: today on free, month on paid or with a
    // monthly limit.
    std::optional<double> planValue(Plan plan) const
    {
        return plan == Plan::Paid || monthlyLimit ? month : today;
    }

    // Optional keys are omitted when absent.
    QJsonObject toJson() const;
    // Nothing when a required key is missing or any key has the wrong type.
    static std::optional<MetricValue> fromJson(const QJsonValue &json);
};

// How much of the plan's limit the metric has used: absent without a positive
// limit or without the judged reading; not clamped.
std::optional<double> fraction(const MetricValue &value, Plan plan);

size_t qHash(const MetricValue &value, size_t seed = 0);

// Hash of an optional number, absent and present hashing differently.
size_t qHash(const std::optional<double> &value, size_t seed = 0);

} // namespace Tallyglass
