#include "Pace.h"

#include "Catalog.h"
#include "PriceList.h"
#include "UtcCalendar.h"

#include <algorithm>

namespace Tallyglass::Pace {

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

bool isSummed(const MetricValue &value)
{
    const auto *spec = catalogSpec(value.id);
    return spec && !isStoredAmount(*spec);
}

bool judgedByMonth(const MetricValue &value, Plan plan)
{
    return plan == Plan::Paid || value.monthlyLimit;
}

// Days left in the cycle after now, with fraction.
double daysLeft(const BillingCycle &cycle, const QDateTime &now)
{
    return std::max<qint64>(now.secsTo(cycle.end), 0) / secondsPerDay;
}

bool hasDayIn(const QList<DailyFigure> &daily, const BillingCycle &cycle)
{
    const auto first = UtcCalendar::date(cycle.start);
    return std::any_of(daily.begin(), daily.end(),
        [&first](const DailyFigure &figure) { return figure.date >= first; });
}

std::optional<double> rateOf(
    const MetricValue &value, Plan plan, const BillingCycle &cycle, const QDateTime &now)
{
    if (!judgedByMonth(value, plan) || !isSummed(value) || !value.month)
        return std::nullopt;
    // Usage without a figure in the cycle came from an answer without days:
    // no pace. (Days kept from earlier cycles say nothing of this one.)
    if (*value.month > 0 && !hasDayIn(value.daily, cycle))
        return std::nullopt;
    return dailyRate(value.daily, cycle, now);
}

// The values with each projectable month reading carried on to at.
QList<MetricValue> carriedTo(const UsageSnapshot &snapshot, const QDateTime &at)
{
    const auto cycle = snapshot.cycle();
    auto values = snapshot.values;
    const double days = std::max<qint64>(snapshot.fetchedAt.secsTo(at), 0) / secondsPerDay;
    for (auto &value : values) {
        if (const auto rate = rateOf(value, snapshot.plan, cycle, snapshot.fetchedAt))
            value.month = *value.month + *rate * days;
    }
    return values;
}

// The bill is carried on only when every summed row with usage has a pace:
// one without its days would stay flat and understate it.
bool billProjectable(const UsageSnapshot &snapshot)
{
    bool any = false;
    for (const auto &value : snapshot.values) {
        if (value.projected)
            any = true;
        else if (isSummed(value) && value.month && *value.month > 0)
            return false;
    }
    return any;
}

} // namespace

std::optional<double> dailyRate(
    const QList<DailyFigure> &daily, const BillingCycle &cycle, const QDateTime &now)
{
    const auto today = UtcCalendar::date(now);
    const auto cycleFirst = UtcCalendar::date(cycle.start);
    const int complete = int(std::min<qint64>(cycleFirst.daysTo(today), cycle.days()));
    const int days = std::min(complete, windowDays);
    if (days < minimumDays)
        return std::nullopt;
    const auto first = today.addDays(-days);
    double sum = 0;
    for (const auto &figure : daily) {
        if (figure.date >= first && figure.date < today)
            sum += figure.value;
    }
    return sum / days;
}

std::optional<double> projectedValue(
    const MetricValue &value, Plan plan, const BillingCycle &cycle, const QDateTime &now)
{
    const auto rate = rateOf(value, plan, cycle, now);
    if (!rate)
        return std::nullopt;
    return *value.month + *rate * daysLeft(cycle, now);
}

void project(UsageSnapshot &snapshot)
{
    const auto cycle = snapshot.cycle();
    for (auto &value : snapshot.values)
        value.projected = projectedValue(value, snapshot.plan, cycle, snapshot.fetchedAt);
    snapshot.projectedOverageUSD.reset();
    if (snapshot.plan != Plan::Paid || !billProjectable(snapshot))
        return;
    const auto lastMoment = cycle.end.addSecs(-1);
    snapshot.projectedOverageUSD
        = estimateOverage(carriedTo(snapshot, cycle.end), cycle, lastMoment);
}

std::optional<QDate> budgetCrossing(const UsageSnapshot &snapshot, double budgetUSD)
{
    if (snapshot.plan != Plan::Paid || !billProjectable(snapshot))
        return std::nullopt;
    const auto cycle = snapshot.cycle();
    const auto now = snapshot.fetchedAt;
    if (estimateOverage(snapshot.values, cycle, now) >= budgetUSD)
        return std::nullopt;
    for (auto day = UtcCalendar::date(now); day < cycle.endDate(); day = day.addDays(1)) {
        const auto dayEnd = UtcCalendar::at(day.addDays(1), QTime(0, 0));
        const auto lastMoment = dayEnd.addSecs(-1);
        if (estimateOverage(carriedTo(snapshot, dayEnd), cycle, lastMoment) >= budgetUSD)
            return day;
    }
    return std::nullopt;
}

} // namespace Tallyglass::Pace
