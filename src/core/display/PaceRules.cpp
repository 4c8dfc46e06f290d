#include "PaceRules.h"

#include "Currency.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "PriceList.h"
#include "UtcCalendar.h"

#include <QCoreApplication>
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
    return *snapshot.projectedOverageUSD + priceList().paidBaseUSD;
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

QList<double> sparklineSeries(const MetricValue &value, const QDateTime &fetchedAt)
{
    if (value.daily.isEmpty())
        return {};
    const auto first = UtcCalendar::date(fetchedAt).addDays(1 - sparklineDays);
    QList<double> series(sparklineDays, 0.0);
    for (const auto &figure : value.daily) {
        const auto index = first.daysTo(figure.date);
        if (index >= 0 && index < sparklineDays)
            series[index] = std::max(figure.value, 0.0);
    }
    const double largest = *std::max_element(series.cbegin(), series.cend());
    if (largest > 0) {
        for (auto &day : series)
            day /= largest;
    }
    return series;
}

} // namespace Tallyglass
