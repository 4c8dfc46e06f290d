#include "QmlTextScanner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Tallyglass::Test;

namespace {

// The QML modules' folders, each scanned with its subfolders.
const QStringList viewFolders { QStringLiteral("src/app/panel"), QStringLiteral("src/app/settings"),
    QStringLiteral("src/app/welcome"), QStringLiteral("src/gauges"), QStringLiteral("src/widget") };

QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(TALLYGLASS_SOURCE_DIR)).filePath(relative);
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct FileText
{
    QString file;
    QmlTextScanner::Text text;
};

QList<FileText> viewTexts()
{
    QList<FileText> all;
    for (const auto &folder : viewFolders) {
        QDirIterator files(sourcePath(folder), { QStringLiteral("*.qml") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const auto path = files.next();
            for (const auto &text : QmlTextScanner::texts(readText(path)))
                all.append(FileText { QDir(sourcePath({})).relativeFilePath(path), text });
        }
    }
    return all;
}

// The source texts the translation template lists.
QSet<QString> templateSources()
{
    QFile file(sourcePath(QStringLiteral("translations/tallyglass_en.ts")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == QLatin1String("source"))
            sources.insert(xml.readElementText());
    }
    return sources;
}

// A language's messages: each source with its translation (the plural forms
// run together), unfinished ones left out.
QMultiHash<QString, QString> finishedTranslations(const QString &language)
{
    QFile file(sourcePath(QStringLiteral("translations/tallyglass_%1.ts").arg(language)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMultiHash<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")
            && xml.attributes().value(QStringLiteral("type")) != QLatin1String("unfinished")) {
            const auto text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                translations.insert(source, text);
        }
    }
    return translations;
}

// The placeholders a text holds, each once, sorted: "%1", "%2", "%n".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

using Found = QList<std::pair<QString, bool>>; // literal, marked

} // namespace

Q_DECLARE_METATYPE(Found)

class TranslatableTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanner_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<Found>("found");
        QTest::newRow("a plain text")
            << "Label {\n    text: \"Done\"\n}" << Found { { "Done", false } };
        QTest::newRow("marked") << "text: qsTr(\"Done\")" << Found { { "Done", true } };
        QTest::newRow("bindings on one line")
            << "Label { text: \"Warn at\"; Layout.fillWidth: true }"
            << Found { { "Warn at", false } };
        QTest::newRow("a choice of two")
            << "ToolTip.text: busy ? \"Refreshing…\" : qsTr(\"Refresh now\")"
            << Found { { "Refreshing…", false }, { "Refresh now", true } };
        QTest::newRow("over several lines")
            << "text: busy\n    ? qsTr(\"A\")\n    : \"B\"\ncolor: \"white\""
            << Found { { "A", true }, { "B", false } };
        QTest::newRow("a separator passed on")
            << "text: Rules.usageText(value, plan, \" of \")" << Found { { " of ", false } };
        QTest::newRow("symbols are not texts")
            << "text: (open ? \"▾ \" : \"▸ \") + qsTr(\"Advanced\")"
            << Found { { "Advanced", true } };
        QTest::newRow("a declared property")
            << "property string title: \"Settings\"\nreadonly property string kind: \"paid\""
            << Found { { "Settings", false } };
        QTest::newRow("names, symbols, colours")
            << "objectName: \"doneButton\"\nsymbol: \"cloud.fill\"\ncolor: \"white\"" << Found {};
        QTest::newRow("comments") << "// text: \"Done\"\n/* title: \"Done\" */\ntext: \"\""
                                  << Found {};
        QTest::newRow("with a context") << "Accessible.name: qsTranslate(\"Panel\", \"Token\")"
                                        << Found { { "Panel", true }, { "Token", true } };
        QTest::newRow("a comparison inside")
            << "text: row.textRole === \"name\" ? qsTr(\"Name\") : modelData"
            << Found { { "name", false }, { "Name", true } };
    }

    void scanner()
    {
        QFETCH(QString, qml);
        QFETCH(Found, found);
        Found actual;
        for (const auto &text : QmlTextScanner::texts(qml))
            actual.append({ text.literal, text.marked });
        QCOMPARE(actual, found);
    }

    // Every text the views show is marked for translation.
    void viewsMarkEveryText()
    {
        const auto texts = viewTexts();
        // The scan reads the views at all.
        QVERIFY2(texts.size() > 80, qPrintable(QString::number(texts.size())));
        QStringList unmarked;
        for (const auto &[file, text] : texts) {
            if (!text.marked) {
                unmarked.append(QStringLiteral("%1:%2: %3: \"%4\"")
                                    .arg(file)
                                    .arg(text.line)
                                    .arg(text.property, text.literal));
            }
        }
        for (const auto &line : std::as_const(unmarked))
            qInfo("not marked for translation: %s", qPrintable(line));
        QVERIFY2(unmarked.isEmpty(),
            qPrintable(QStringLiteral("%1 texts not marked for translation").arg(unmarked.size())));
    }

    // The committed template is current: it lists every marked text of the
    // views (run the update_translations target after changing one).
    void templateListsTheViewsTexts()
    {
        const auto sources = templateSources();
        QVERIFY(!sources.isEmpty());
        QStringList missing;
        for (const auto &[file, text] : viewTexts()) {
            if (text.marked && !sources.contains(text.literal))
                missing.append(
                    QStringLiteral("%1:%2: \"%3\"").arg(file).arg(text.line).arg(text.literal));
        }
        for (const auto &line : std::as_const(missing))
            qInfo("not in the template: %s", qPrintable(line));
        QVERIFY2(missing.isEmpty(),
            qPrintable(QStringLiteral("%1 texts not in the template").arg(missing.size())));
    }

    // Texts the programs' C++ shows: the tray menu, the windows' controllers,
    // notifications, the widget host, the core's errors, the metric labels
    // and the command line.
    void templateListsTheProgramsTexts_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : { "Quit Tallyglass", "Open the Cloudflare dashboard", "Settings…",
                 "Couldn't open the Cloudflare dashboard", "Tallyglass alerts are on",
                 "Welcome to Tallyglass", "You're all set", "All Workers", "Disconnect",
                 "Workers Free (daily limits)", "Tallyglass is up to date", "Never",
                 "Open dashboard", "The request to Cloudflare timed out.",
                 "No keyring (Secret Service) can be reached in this session.", "Worker requests",
                 "Not connected. Run tallyglass-cli connect.", "Couldn't refresh: %1",
                 "%1 needs a value." })
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void templateListsTheProgramsTexts()
    {
        QFETCH(QString, text);
        QVERIFY(templateSources().contains(text));
    }

    // Each language translates every text of the template, keeping its
    // placeholders (run update_translations, then translate what it added).
    void languagesTranslateEveryText_data()
    {
        QTest::addColumn<QString>("language");
        // The languages the build makes translations of.
        const auto languages = QStringLiteral(TALLYGLASS_LANGUAGES).split(QLatin1Char(' '));
        QVERIFY(languages.size() >= 6);
        for (const auto &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void languagesTranslateEveryText()
    {
        QFETCH(QString, language);
        const auto translations = finishedTranslations(language);
        QStringList faults;
        for (const auto &source : templateSources()) {
            const auto translated = translations.values(source);
            if (translated.isEmpty())
                faults << QStringLiteral("not translated: \"%1\"").arg(source);
            for (const auto &text : translated) {
                if (placeholders(text) != placeholders(source))
                    faults << QStringLiteral("placeholders of \"%1\" in \"%2\"").arg(source, text);
            }
        }
        for (const auto &fault : std::as_const(faults))
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size())));
    }
};

QTEST_GUILESS_MAIN(TranslatableTextsTest)
#include "tst_translatabletexts.moc"
