#pragma once

#include <QDateTime>

namespace Tallyglass {

// Stored records write timestamps as seconds, with fraction, since
// 2001-01-01T00:00:00Z. These convert between that number and a UTC QDateTime
// (millisecond precision, rounded to the nearest millisecond).
double toReferenceSeconds(const QDateTime &moment);
QDateTime fromReferenceSeconds(double seconds);

} // namespace Tallyglass
