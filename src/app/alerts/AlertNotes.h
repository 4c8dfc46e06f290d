#pragma once

#include "MetricSpec.h"
#include "MetricValue.h"
#include "Plan.h"
#include "UsageAlerts.h"
#include "UsageSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The texts and identifiers of the alert notes: translated, with figures,
// dates and amounts in the display locale (see displayLocale).
namespace Tallyglass::AlertNotes {

// One note per ranked metric at or past threshold (a share of its limit), in
// ranked order: a warning below the limit, a "limit" note at or past it.
// Identifiers are scope|UTC day (free) or cycleKey (paid, or a monthly free
// allowance)|metric|warning or limit;
// every note is once-only.
QList<UsageAlerts::Note> thresholdNotes(const UsageSnapshot &snapshot, double threshold);

// On the paid plan, when the estimated charges reached a positive budget: a
// once-only note whose identifier holds the scope, the billing cycle
// (cycleKey) and the budget.
std::optional<UsageAlerts::Note> budgetNote(const UsageSnapshot &snapshot, double budgetUSD);

// On the paid plan, when the charges have not reached a positive budget yet
// but will before the cycle ends at the recent pace (Pace::budgetCrossing):
// a once-only note naming the day, its identifier holding the scope, the
// cycle and the budget.
std::optional<UsageAlerts::Note> paceNote(const UsageSnapshot &snapshot, double budgetUSD);

// The billing cycle in note identifiers: "yyyy-MM" of a cycle starting on the
// 1st (a UTC month, as identifiers from before cycles have it), else the
// "yyyy-MM-dd" of its first day.
QString cycleKey(const UsageSnapshot &snapshot);

// "$0.30 per million" ("per thousand" for neurons): the price of the metric
// past its included amount, with 2 to 3 fraction digits; nothing without a
// price in the limits table.
std::optional<QString> priceText(const MetricSpec &row);

// The spike note of a metric whose month-to-date value grows by recent units
// an hour against baseRate over the last day; periodEnd ends the plan's
// period (next 00:00 UTC on free, the next month on paid). Not once-only.
UsageAlerts::Note spikeNote(const MetricValue &value, Plan plan, const QDateTime &at, double recent,
    double baseRate, const QDateTime &periodEnd);

// The shortest decimal text of the number with at least one fraction digit
// (10 gives "10.0", 12.5 gives "12.5").
QString decimalText(double number);

} // namespace Tallyglass::AlertNotes
