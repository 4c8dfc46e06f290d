#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Tallyglass::Translations {

QTranslator *install(const QLocale &locale)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // tallyglass_de_DE, tallyglass_de... as the locale's languages ask.
    if (translator->load(
            locale, QStringLiteral("tallyglass"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace Tallyglass::Translations
