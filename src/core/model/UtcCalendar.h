#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace Tallyglass::UtcCalendar {

// Every day and month boundary is 00:00 UTC, whatever the machine's zone.

// A moment given in UTC. Qt 6.5 names UTC as a time zone and later Qt
// deprecates the Qt::TimeSpec form, which is all Qt 6.4 has.
inline QDateTime at(QDate date, QTime time)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime(date, time, QTimeZone::UTC);
#else
    return QDateTime(date, time, Qt::UTC);
#endif
}

inline QDateTime fromMSecsSinceEpoch(qint64 ms)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::UTC);
#else
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
#endif
}

inline QDate date(const QDateTime &moment)
{
    return moment.toUTC().date();
}

inline QDateTime startOfDay(const QDateTime &moment)
{
    return at(date(moment), QTime(0, 0));
}

inline QDateTime startOfMonth(const QDateTime &moment)
{
    const auto day = date(moment);
    return at(QDate(day.year(), day.month(), 1), QTime(0, 0));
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
