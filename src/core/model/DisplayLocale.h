#pragma once

#include <QLocale>

namespace Tallyglass {

// The one rule every figure, date and amount is written by: the user's
// locale as Qt reads it (LC_ALL, LC_MESSAGES or LANG, and LANGUAGE where it
// says more), the same one the translation is chosen by. Over the C locale
// the first of LANGUAGE's languages, else US English, the language the texts
// are written in.
QLocale displayLocale(const QLocale &locale = QLocale());

} // namespace Tallyglass
