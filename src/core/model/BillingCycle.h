#pragma once

#include <QDate>
#include <QDateTime>

namespace Tallyglass {

// One billing period [start, end), from 00:00 UTC of its start day to 00:00
// UTC of the same day a month later. A cycle starting on the 1st is a UTC
// calendar month.
struct BillingCycle
{
    // The days a cycle may start on: every month has them.
    static constexpr int firstStartDay = 1;
    static constexpr int lastStartDay = 28;

    QDateTime start;
    QDateTime end;

    friend bool operator==(const BillingCycle &, const BillingCycle &) = default;

    // The cycle that starts on startDay (clamped to 1..28) and holds now.
    static BillingCycle containing(const QDateTime &now, int startDay);

    // The cycle beginning at start (a moment at 00:00 UTC).
    static BillingCycle startingAt(const QDateTime &start);

    // The start day clamped to 1..28.
    static int validStartDay(int day);

    // How many UTC days the cycle has (28 to 31).
    int days() const;

    // The 1-based number of moment's UTC day in the cycle.
    int dayNumber(const QDateTime &moment) const;

    // The UTC date the next cycle starts on.
    QDate endDate() const;
};

} // namespace Tallyglass
