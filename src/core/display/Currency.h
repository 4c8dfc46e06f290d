#pragma once

#include <QLocale>
#include <QString>

namespace Tallyglass {

// A US-dollar amount as the display locale writes one (see displayLocale: "$1.50"
// in the US and in the C locale, "1,50 US$" in Germany), with at least
// minDigits and at most maxDigits fraction digits (trailing zeros past
// minDigits are dropped). Every view writes amounts through this.
QString formatUSD(
    double amount, int minDigits = 2, int maxDigits = 2, const QLocale &locale = QLocale());

} // namespace Tallyglass
