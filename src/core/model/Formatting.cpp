#include "Formatting.h"

#include "DisplayLocale.h"
#include "UtcCalendar.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace Tallyglass {

namespace {

// A number written with a '.' as the display locale writes its decimals.
QString localDecimals(QString number)
{
    return number.replace(QLatin1Char('.'), displayLocale().decimalPoint());
}

// Truncates toward zero, saturating instead of overflowing.
qint64 truncated(double value)
{
    constexpr double limit = 9.2e18;
    if (std::isnan(value))
        return 0;
    return qint64(std::clamp(std::trunc(value), -limit, limit));
}

QString formatBytes(double value)
{
    if (value == 0)
        return QStringLiteral("0 B");
    const qint64 bytes = truncated(value);
    const double magnitude = std::fabs(double(bytes));
    if (magnitude < 1000)
        return QString::number(bytes) + QStringLiteral(" B");
    static const char *const symbols[] = { "KB", "MB", "GB", "TB", "PB", "EB" };
    double scaled = double(bytes) / 1000;
    int index = 0;
    while (std::fabs(scaled) >= 999.95 && index < 5) {
        scaled /= 1000;
        ++index;
    }
    auto number = QString::asprintf("%.1f", scaled);
    if (number.endsWith(QLatin1String(".0")))
        number.chop(2);
    return localDecimals(number) + QLatin1Char(' ') + QLatin1String(symbols[index]);
}

QString formatCount(double v)
{
    const double a = std::fabs(v);
    if (a >= 1e9)
        return localDecimals(QString::asprintf("%.1fB", v / 1e9));
    if (a >= 1e6)
        return localDecimals(QString::asprintf("%.1fM", v / 1e6));
    if (a >= 1e4)
        return QString::asprintf("%.0fk", v / 1e3);
    if (a >= 1e3)
        return localDecimals(QString::asprintf("%.1fk", v / 1e3));
    return QString::asprintf("%.0f", v);
}

// Hours keep a tenth below 100 ("0.4", "12.5", "250"): a few hours are a
// month's whole allowance.
QString formatHours(double v)
{
    if (std::fabs(v) >= 100)
        return formatCount(v);
    auto number = QString::asprintf("%.1f", v);
    if (number.endsWith(QLatin1String(".0")))
        number.chop(2);
    return localDecimals(number);
}

} // namespace

QString formatValue(std::optional<double> value, const QString &unit)
{
    if (!value)
        return QStringLiteral("\u2014");
    if (unit == QLatin1String("bytes"))
        return formatBytes(*value);
    if (unit == QLatin1String("hours"))
        return formatHours(*value);
    return formatCount(*value);
}

QString formatDuration(double seconds)
{
    const qint64 minutes = std::max<qint64>(truncated(seconds / 60), 0);
    if (minutes <= 59)
        return QString::number(minutes) + QLatin1Char('m');
    return QString::number(minutes / 60) + QStringLiteral("h ") + QString::number(minutes % 60)
        + QLatin1Char('m');
}

QDateTime nextReset(const QDateTime &now)
{
    return UtcCalendar::startOfNextDay(now);
}

QString dateKey(const QDateTime &moment, bool monthOnly)
{
    const auto day = UtcCalendar::date(moment);
    auto key = QString::asprintf("%04d-%02d", day.year(), day.month());
    if (!monthOnly)
        key += QString::asprintf("-%02d", day.day());
    return key;
}

QString formatMonth(const QString &month, const QLocale &locale)
{
    const auto date = QLocale::c().toDate(month, QStringLiteral("MMMM yyyy"));
    if (!date.isValid())
        return month;
    const auto used = displayLocale(locale);
    // The locale's long date without its weekday and day ("dddd, d 'de'
    // MMMM 'de' yyyy" gives "MMMM 'de' yyyy").
    auto format = used.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("\\s*d{4}[,\\s]*"));
    static const QRegularExpression day(
        QStringLiteral("(?<!')\\bd{1,2}\\b(\\.|日|일)?[,\\s]*('[^']*'\\s*)?"));
    format.remove(weekday).remove(day);
    format = format.trimmed();
    if (!format.contains(QLatin1Char('M')) || !format.contains(QLatin1Char('y')))
        format = QStringLiteral("MMMM yyyy");
    return used.toString(date, format);
}

QString formatShortDate(const QDate &date, const QLocale &locale)
{
    const auto used = displayLocale(locale);
    // Qt has no month-and-day format: the locale's long date without its
    // weekday and year ("dddd, d. MMMM yyyy" gives "d. MMM").
    auto format = used.dateFormat(QLocale::LongFormat);
    // Spaces include the narrow no-break space newer locale data puts
    // before a year's suffix (Russian "yyyy\u202F'г'.").
    static const QRegularExpression weekday(
        QStringLiteral("\\s*d{4}[,\\s]*"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression year(
        QStringLiteral("[,\\s]*('[^']*'\\s*)?y+(\\s*'[^']*'\\.?|年|년)?"),
        QRegularExpression::UseUnicodePropertiesOption);
    format.remove(weekday).remove(year);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    format = format.trimmed();
    if (!format.contains(QLatin1Char('M')) || !format.contains(QLatin1Char('d')))
        format = QStringLiteral("MMM d");
    return used.toString(date, format);
}

} // namespace Tallyglass
