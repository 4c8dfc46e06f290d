#include "BillingCycle.h"

#include "UtcCalendar.h"

#include <algorithm>

namespace Tallyglass {

int BillingCycle::validStartDay(int day)
{
    return std::clamp(day, firstStartDay, lastStartDay);
}

BillingCycle BillingCycle::containing(const QDateTime &now, int startDay)
{
    const auto day = UtcCalendar::date(now);
    QDate start(day.year(), day.month(), validStartDay(startDay));
    if (start > day)
        start = start.addMonths(-1);
    return startingAt(UtcCalendar::at(start, QTime(0, 0)));
}

BillingCycle BillingCycle::startingAt(const QDateTime &start)
{
    const auto first = UtcCalendar::startOfDay(start);
    return BillingCycle { first, first.addMonths(1) };
}

int BillingCycle::days() const
{
    return int(UtcCalendar::date(start).daysTo(UtcCalendar::date(end)));
}

int BillingCycle::dayNumber(const QDateTime &moment) const
{
    return int(UtcCalendar::date(start).daysTo(UtcCalendar::date(moment))) + 1;
}

QDate BillingCycle::endDate() const
{
    return UtcCalendar::date(end);
}

} // namespace Tallyglass
