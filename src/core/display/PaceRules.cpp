#include "PaceRules.h"

#include "Currency.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "UtcCalendar.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace Tallyglass {

namespace {

QString cycleEndText(const UsageSnapshot &snapshot)
{
    return formatShortDate(snapshot.cycle().endDate());
}

} // namespace

std::optional<double> projectedFraction(const MetricValue &value)
{
    if (!value.projected || !value.limit || *value.limit <= 0)
        return std::nullopt;
    return *value.projected / *value.limit;
}

std::optional<QString> paceText(const MetricValue &value, const UsageSnapshot &snapshot)
{
    const auto now = fraction(value, snapshot.plan);
    const auto projected = projectedFraction(value);
    if (!now || !projected || levelColor(*projected) <= levelColor(*now))
        return std::nullopt;
    //: %1 is a share of the limit ("135%"), %2 the day the billing cycle ends ("Jan 3").
    return QCoreApplication::translate("PaceRules", "On pace for %1 by %2")
        .arg(percentText(*projected), cycleEndText(snapshot));
}

std::optional<double> projectedBillUSD(const UsageSnapshot &snapshot)
{
    if (snapshot.plan != Plan::Paid || !snapshot.projectedOverageUSD)
        return std::nullopt;
    return billUSD(*snapshot.projectedOverageUSD);
}

std::optional<QString> billPaceText(const UsageSnapshot &snapshot)
{
    const auto bill = projectedBillUSD(snapshot);
    if (!bill)
        return std::nullopt;
    //: %1 is a whole US-dollar amount ("$14"), %2 the day the billing cycle ends ("Jan 3").
    return QCoreApplication::translate("PaceRules", "On pace for about %1 by %2")
        .arg(formatUSD(std::round(*bill), 0, 0), cycleEndText(snapshot));
}

std::optional<PaceLine> paceLine(const UsageSnapshot &snapshot)
{
    if (const auto bill = billPaceText(snapshot))
        return PaceLine { *bill, true };
    const auto fullest = fullestValue(snapshot);
    const auto text = fullest ? paceText(*fullest, snapshot) : std::nullopt;
    if (!text)
        return std::nullopt;
    return PaceLine { *text, false };
}

QList<DailyFigure> everyDay(const QList<DailyFigure> &series, QDate first, QDate last)
{
    QHash<QDate, double> sums;
    for (const auto &figure : series)
        sums[figure.date] += figure.value;
    QList<DailyFigure> days;
    for (auto day = first; day <= last; day = day.addDays(1))
        days.append({ day, sums.value(day) });
    return days;
}

QList<double> sparklineShares(const QList<DailyFigure> &days)
{
    double largest = 0;
    for (const auto &day : days) {
        if (std::isfinite(day.value))
            largest = std::max(largest, day.value);
    }
    QList<double> shares;
    for (const auto &day : days) {
        const double share = largest > 0 && std::isfinite(day.value) ? day.value / largest : 0;
        shares.append(std::clamp(share, 0.0, 1.0));
    }
    return shares;
}

QList<double> sparklineSeries(const MetricValue &value, const QDateTime &fetchedAt, int days)
{
    if (value.daily.isEmpty())
        return {};
    const auto last = UtcCalendar::date(fetchedAt);
    return sparklineShares(everyDay(value.daily, last.addDays(1 - days), last));
}

} // namespace Tallyglass
