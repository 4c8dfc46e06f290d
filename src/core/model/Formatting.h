#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace Tallyglass {

// A metric value as short text: "—" when absent; a byte count in powers of
// 1000 for "bytes" ("0 B", "12 KB", "1.5 GB"); "hours" with a tenth below
// 100 ("2.5"); otherwise a bare number with a k, M or B suffix ("999",
// "1.2k", "46k", "1.3M", "2.3B"); decimals as the display locale writes
// them ("1,2k" in German).
QString formatValue(std::optional<double> value, const QString &unit);

// Whole minutes as "45m", or "1h 2m" from an hour on; negative gives "0m".
QString formatDuration(double seconds);

// The next 00:00 UTC strictly after now.
QDateTime nextReset(const QDateTime &now);

// "yyyy-MM-dd" of the UTC day, or "yyyy-MM" of the UTC month when monthOnly.
QString dateKey(const QDateTime &moment, bool monthOnly);

// A month written "December 2026" (as Limits.json dates its prices) as the
// display locale writes it: "Dezember 2026", "2026年12月"; unchanged when it
// does not read as one.
QString formatMonth(const QString &month, const QLocale &locale = QLocale());

// A day with its month's short name and without the year, as the display
// locale orders them: "Jan 3", "3. Jan.", "3 janv.", "1月3日".
QString formatShortDate(const QDate &date, const QLocale &locale = QLocale());

} // namespace Tallyglass
