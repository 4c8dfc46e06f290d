#include "DisplayLocale.h"

namespace Tallyglass {

QLocale displayLocale(const QLocale &locale)
{
    if (locale.language() != QLocale::C)
        return locale;
    // LANGUAGE over a C locale names the language the translation follows.
    const auto languages = QLocale::system().uiLanguages();
    const QLocale first(languages.isEmpty() ? QString() : languages.constFirst());
    if (first.language() != QLocale::C)
        return first;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace Tallyglass
