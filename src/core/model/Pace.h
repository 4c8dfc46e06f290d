#pragma once

#include "BillingCycle.h"
#include "DailyFigure.h"
#include "MetricValue.h"
#include "UsageSnapshot.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace Tallyglass::Pace {

// The pace is the average of the last complete days of the cycle, at most
// this many; with fewer complete days there is no pace at all.
constexpr int windowDays = 7;
constexpr int minimumDays = 2;

// The average figure of the cycle's last complete UTC days before now's day
// (days missing from the series had no usage); nothing with under
// minimumDays complete days in the cycle.
std::optional<double> dailyRate(
    const QList<DailyFigure> &daily, const BillingCycle &cycle, const QDateTime &now);

// The month reading at the cycle's end at that rate: the reading so far plus
// the rate times the days left. Only for a summed row judged by the month
// (paid, or a monthly free allowance) whose series is there: a row with
// usage needs a day in the cycle (days kept from earlier cycles do not count).
std::optional<double> projectedValue(
    const MetricValue &value, Plan plan, const BillingCycle &cycle, const QDateTime &now);

// Fills in every value's projected figure and, on paid, the projected
// overage, as of the snapshot's fetch time and cycle. The overage is left
// out unless every summed row with usage has a projection.
void project(UsageSnapshot &snapshot);

// The UTC day by whose end the paid overage reaches budgetUSD at the recent
// pace: nothing when it has reached it already, or does not reach it before
// the cycle ends.
std::optional<QDate> budgetCrossing(const UsageSnapshot &snapshot, double budgetUSD);

} // namespace Tallyglass::Pace
