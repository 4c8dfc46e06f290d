#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace Tallyglass::Translations {

bool install()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // tallyglass_de_DE, tallyglass_de... as the locale's languages ask.
    if (translator->load(
            QLocale(), QStringLiteral("tallyglass"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace Tallyglass::Translations
