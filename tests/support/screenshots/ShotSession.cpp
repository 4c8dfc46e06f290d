#include "ShotSession.h"

#include "Translations.h"

#include <QCommandLineParser>

namespace Tallyglass::Test {

std::optional<ShotOptions> readShotOptions(const QCoreApplication &app, const char *program)
{
    QCommandLineParser parser;
    const QCommandLineOption languageOption(QStringLiteral("language"),
        QStringLiteral("render in this language"), QStringLiteral("LANG"));
    const QCommandLineOption pseudoOption(
        QStringLiteral("pseudo"), QStringLiteral("render in the pseudo-translation"));
    const QCommandLineOption checkOption(
        QStringLiteral("check"), QStringLiteral("fail on cut or overlapping text"));
    parser.addOptions({ languageOption, pseudoOption, checkOption });
    parser.addPositionalArgument(QStringLiteral("OUTPUT_FOLDER"), {});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        qCritical("Usage: %s [--language LANG | --pseudo] [--check] OUTPUT_FOLDER", program);
        return std::nullopt;
    }
    ShotOptions options;
    if (parser.isSet(languageOption)) {
        options.language = QLocale(parser.value(languageOption));
        QLocale::setDefault(*options.language);
        options.translation.reset(Translations::install(*options.language));
    } else if (parser.isSet(pseudoOption)) {
        options.translation = std::make_unique<QTranslator>();
        if (!options.translation->load(QStringLiteral(TALLYGLASS_PSEUDO_QM))
            || !QCoreApplication::installTranslator(options.translation.get()))
            options.translation.reset();
    }
    if ((parser.isSet(languageOption) || parser.isSet(pseudoOption)) && !options.translation) {
        qCritical("No translation for %s", qPrintable(parser.value(languageOption)));
        return std::nullopt;
    }
    options.check = parser.isSet(checkOption);
    options.out = QDir(parser.positionalArguments().constFirst());
    options.out.mkpath(QStringLiteral("."));
    return options;
}

bool startShotFake(FakeCloudflare &fake, const QTemporaryDir &scratch)
{
    if (fake.isRunning()
        && fake.useResourceFolder(scratch.filePath(QStringLiteral("resources")),
            QStringLiteral("dev.tallyglass"), QString()))
        return true;
    qCritical("The fake Cloudflare server did not start: %s", qPrintable(fake.errorString()));
    return false;
}

} // namespace Tallyglass::Test
