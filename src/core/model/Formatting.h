#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace Tallyglass {

// A metric value as short text: "—" when absent; a byte count in powers of
// 1000 for "bytes" ("0 B", "12 KB", "1.5 GB"); "hours" with a tenth below
// 100 ("2.5"); otherwise a bare number with a k, M or B suffix ("999",
// "1.2k", "46k", "1.3M", "2.3B").
QString formatValue(std::optional<double> value, const QString &unit);

// Whole minutes as "45m", or "1h 2m" from an hour on; negative gives "0m".
QString formatDuration(double seconds);

// The next 00:00 UTC strictly after now.
QDateTime nextReset(const QDateTime &now);

// "yyyy-MM-dd" of the UTC day, or "yyyy-MM" of the UTC month when monthOnly.
QString dateKey(const QDateTime &moment, bool monthOnly);

// A day as "Jan 3": the English month's short name and the day, whatever the
// machine's locale, as every other text here is English.
QString formatShortDate(const QDate &date);

} // namespace Tallyglass
