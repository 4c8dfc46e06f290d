#pragma once

#include <QLocale>
#include <QString>

namespace Tallyglass {

// A US-dollar amount in the user's locale, with at least minDigits and at most
// maxDigits fraction digits (trailing zeros past minDigits are dropped). The C
// locale reads as US English, so a bare environment still writes "$1.50".
QString formatUSD(
    double amount, int minDigits = 2, int maxDigits = 2, const QLocale &locale = QLocale());

} // namespace Tallyglass
