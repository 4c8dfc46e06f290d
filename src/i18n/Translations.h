#pragma once

#include <QLocale>

class QTranslator;

namespace Tallyglass {

// The programs' translations, built into them from translations/*.ts.
namespace Translations {

// Installs in the running application the translation for the first of the
// locale's languages that has one (QLocale::uiLanguages: LANGUAGE, then
// LC_ALL, LC_MESSAGES or LANG), and returns it, owned by the application;
// null when there is none (the texts then stay in English). Each program's
// main calls it once, before it makes a window or parses its arguments.
QTranslator *install(const QLocale &locale = QLocale::system());

} // namespace Translations

} // namespace Tallyglass
