// Each language's translation loads and leaves no English in the panel and in
// the command line's help. Each language's panel is read in a process of its
// own, started with LANGUAGE set as a user's session would: a program loads
// its translation once, and the catalog's names keep the first one.
// Usage: tst_translations [QTest options] | tst_translations --panel-texts

#include "FakeCloudflare.h"
#include "Network.h"
#include "PanelController.h"
#include "SettingsSuite.h"
#include "Storage.h"
#include "Translations.h"
#include "UntranslatedTexts.h"
#include "UsageScenes.h"
#include "UsageStore.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tallyglass_GaugesPlugin)
Q_IMPORT_QML_PLUGIN(Tallyglass_PanelPlugin)

using namespace Tallyglass;
using namespace Tallyglass::Test;

namespace {

QString tsFile(const QString &language)
{
    return QStringLiteral(TALLYGLASS_SOURCE_DIR "/translations/tallyglass_%1.ts").arg(language);
}

void addVisibleTexts(QQuickItem *item, QStringList &texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
        const auto text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    for (auto *child : item->childItems())
        addVisibleTexts(child, texts);
}

// The panel's texts with the fake answering readings on the plan, or not
// connected.
QStringList panelTexts(std::optional<Plan> plan, const QString &scratch)
{
    QDir(Storage::fromEnvironment().folder).removeRecursively();
    QString error;
    auto fake = FakeCloudflare::start(
        error, scratch + QStringLiteral("/resources"), QStringLiteral("dev.tallyglass"));
    if (!fake) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    if (plan) {
        const bool answered
            = answerReadings(*fake, *plan == Plan::Paid ? paidPlanMonth() : freePlanDay());
        if (!answered || !connectScene(*plan))
            return {};
    }
    QStringList texts;
    Network network;
    UsageStore::Options options;
    options.refresher.network = &network;
    UsageStore store(Storage::fromEnvironment(), options);
    if (!QTest::qWaitFor([&] { return !store.hasRunningTasks() && !store.refreshing(); }, 15000))
        return {};
    PanelController panel(&store, DesktopSession::fromEnvironment());
    panel.show(PanelController::Style::Window, {});
    auto *window = panel.window();
    if (window && QTest::qWaitForWindowExposed(window) && QQuickTest::qWaitForPolish(window))
        addVisibleTexts(window->contentItem(), texts);
    panel.hide();
    for (int i = 0; i < 2; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

// The child: loads the translation as the programs do, prints the texts of
// the panel not connected, on the free plan and on the paid one, one a line.
int printPanelTexts()
{
    Translations::install();
    QTemporaryDir scratch;
    QTextStream out(stdout);
    for (const auto plan :
        { std::optional<Plan>(), std::optional(Plan::Free), std::optional(Plan::Paid) }) {
        const auto texts = panelTexts(plan, scratch.path());
        if (texts.size() < 3)
            return 1;
        for (auto text : texts)
            out << text.replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    }
    return 0;
}

// A program of the test run with LANGUAGE set over the C locale the tests
// run in; its standard output, empty when it failed.
QString outputOf(const QString &program, const QString &language, const QStringList &arguments)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        // How the language's panel starts "Today · resets in …".
        QTest::addColumn<QString>("today");
        QTest::newRow("German") << "de"
                                << "Heute";
        QTest::newRow("French") << "fr"
                                << "Aujourd’hui";
        QTest::newRow("Spanish") << "es"
                                 << "Hoy";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Hoje";
        QTest::newRow("Japanese") << "ja"
                                  << "本日";
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "今日";
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, today);
        const UntranslatedTexts english(tsFile(language));
        QVERIFY(english.isValid());

        const auto panel = outputOf(
            QCoreApplication::applicationFilePath(), language, { QStringLiteral("--panel-texts") });
        QVERIFY(!panel.isEmpty());
        auto shown = panel.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(std::any_of(shown.begin(), shown.end(),
                     [&](const QString &text) { return text.startsWith(today); }),
            qPrintable(panel));

        for (const auto &arguments : QList<QStringList> { { QStringLiteral("--help") },
                 { QStringLiteral("status"), QStringLiteral("--help") },
                 { QStringLiteral("history"), QStringLiteral("--help") },
                 { QStringLiteral("plan"), QStringLiteral("--help") },
                 { QStringLiteral("connect"), QStringLiteral("--help") },
                 { QStringLiteral("accounts"), QStringLiteral("--help") },
                 { QStringLiteral("worker"), QStringLiteral("--help") },
                 { QStringLiteral("workers"), QStringLiteral("--help") },
                 { QStringLiteral("limits"), QStringLiteral("--help") },
                 { QStringLiteral("tokens"), QStringLiteral("--help") } }) {
            const auto help = outputOf(QStringLiteral(TALLYGLASS_CLI_PATH), language, arguments);
            QVERIFY2(!help.isEmpty(), qPrintable(arguments.join(QLatin1Char(' '))));
            shown += help.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }

        QStringList untranslated;
        for (const auto &text : std::as_const(shown)) {
            for (const auto &source : english.in(text))
                untranslated << QStringLiteral("\"%1\" in \"%2\"").arg(source, text);
        }
        untranslated.removeDuplicates();
        for (const auto &line : std::as_const(untranslated))
            qInfo("untranslated: %s", qPrintable(line));
        QVERIFY2(untranslated.isEmpty(),
            qPrintable(QStringLiteral("%1 texts left in English").arg(untranslated.size())));
    }

    // Without a translation for any of the locale's languages the texts stay
    // English.
    void english()
    {
        QVERIFY(!Translations::install(QLocale(QLocale::Korean)));
        const auto help = outputOf(QStringLiteral(TALLYGLASS_CLI_PATH), QStringLiteral("ko"),
            { QStringLiteral("--help") });
        QVERIFY2(
            help.startsWith(QStringLiteral("Usage: tallyglass-cli COMMAND")), qPrintable(help));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--panel-texts") == 0)
        return printPanelTexts();
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
