#pragma once

#include <QDate>
#include <QDateTime>

namespace Tallyglass::UtcCalendar {

// Every day and month boundary is 00:00 UTC, whatever the machine's zone.

inline QDate date(const QDateTime &moment)
{
    return moment.toUTC().date();
}

inline QDateTime startOfDay(const QDateTime &moment)
{
    return QDateTime(date(moment), QTime(0, 0), Qt::UTC);
}

inline QDateTime startOfMonth(const QDateTime &moment)
{
    const auto day = date(moment);
    return QDateTime(QDate(day.year(), day.month(), 1), QTime(0, 0), Qt::UTC);
}

// The next 00:00 UTC strictly after the moment.
inline QDateTime startOfNextDay(const QDateTime &moment)
{
    return startOfDay(moment).addDays(1);
}

inline QDateTime startOfNextMonth(const QDateTime &moment)
{
    return startOfMonth(moment).addMonths(1);
}

inline int daysInMonth(const QDateTime &moment)
{
    return date(moment).daysInMonth();
}

} // namespace Tallyglass::UtcCalendar
