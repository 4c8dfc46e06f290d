#include "DisplayLocale.h"

namespace Tallyglass {

QLocale displayLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace Tallyglass
