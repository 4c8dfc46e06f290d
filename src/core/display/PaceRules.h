#pragma once

#include "MetricValue.h"
#include "UsageSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// How many UTC days a sparkline covers, the fetch day last.
constexpr int sparklineDays = 30;

// The share of its limit the value's projection reaches at the cycle's end:
// absent without a projection or a positive limit; not clamped.
std::optional<double> projectedFraction(const MetricValue &value);

// "On pace for 135% by Jan 3": the projection as a share of the limit and the
// day the cycle ends, only when that share looks worse (levelColor) than the
// value does now. Nothing when the projection leaves the verdict as it is.
std::optional<QString> paceText(const MetricValue &value, const UsageSnapshot &snapshot);

// The paid bill at the cycle's end at the recent pace: the projected overage
// and the Workers Paid subscription, as the bill shown beside the estimate.
// Absent on free and without a projection.
std::optional<double> projectedBillUSD(const UsageSnapshot &snapshot);

// "On pace for about $14 by Jan 3": projectedBillUSD in whole dollars and the
// day the cycle ends.
std::optional<QString> billPaceText(const UsageSnapshot &snapshot);

// The value's figures of the sparklineDays UTC days ending on the day of
// fetchedAt, oldest first, each divided by the largest of them (a day
// missing from the series counts 0; all 0 when none is above 0). Empty when
// the value has no daily figure at all.
QList<double> sparklineSeries(const MetricValue &value, const QDateTime &fetchedAt);

} // namespace Tallyglass
