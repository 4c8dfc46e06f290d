#pragma once

#include "DailyFigure.h"
#include "MetricValue.h"
#include "UsageSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// How many UTC days the views' sparklines cover, the fetch day last.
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

// The one pace line of a snapshot, for every view that shows one: on paid
// the bill's (billPaceText); otherwise, or without one, the fullest value's
// paceText, so only when its projection looks worse than it does now.
struct PaceLine
{
    QString text;
    bool isBill = false;
};

std::optional<PaceLine> paceLine(const UsageSnapshot &snapshot);

// Every UTC day from first to last, oldest first, with the series' figures of
// that day summed; days without one hold 0.
QList<DailyFigure> everyDay(const QList<DailyFigure> &series, QDate first, QDate last);

// Each day's figure divided by the largest one, from 0 to 1; a figure below
// zero or not finite counts 0, and all are 0 when none is above 0.
QList<double> sparklineShares(const QList<DailyFigure> &days);

// The value's sparkline over the days UTC days ending on the day of
// fetchedAt: the sparklineShares of everyDay of its daily figures. Empty
// when the value has no daily figure at all.
QList<double> sparklineSeries(
    const MetricValue &value, const QDateTime &fetchedAt, int days = sparklineDays);

} // namespace Tallyglass
