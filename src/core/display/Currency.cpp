#include "Currency.h"

#include "DisplayLocale.h"

#include <cmath>

namespace Tallyglass {

namespace {

double rounded(double amount, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(amount * scale) / scale;
}

} // namespace

QString formatUSD(double amount, int minDigits, int maxDigits, const QLocale &locale)
{
    maxDigits = std::max(minDigits, maxDigits);
    int digits = minDigits;
    const double target = rounded(amount, maxDigits);
    while (digits < maxDigits && rounded(amount, digits) != target)
        ++digits;
    const auto used = displayLocale(locale);
    const bool american = used.territory() == QLocale::UnitedStates;
    return used.toCurrencyString(
        amount, american ? QStringLiteral("$") : QStringLiteral("US$"), digits);
}

} // namespace Tallyglass
