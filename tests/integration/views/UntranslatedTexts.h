#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace Tallyglass::Test {

// Finds English left in what a program shows in a language: the texts whose
// translation in that language's .ts file differs from their English source,
// recognised whole (placeholders matching any text: "Updated %n min. ago")
// or by any run of two words or more between their placeholders ("show this
// help" inside a line of --help). A text the language keeps as it is
// ("Cloudflare", "Workers Paid") is never reported.
class UntranslatedTexts
{
public:
    explicit UntranslatedTexts(const QString &tsPath)
    {
        QFile file(tsPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        QStringList translations;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                source.clear();
                translations.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.isStartElement()
                && (xml.name() == QLatin1String("translation")
                    || xml.name() == QLatin1String("numerusform"))) {
                translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                if (!translations.contains(source))
                    add(source);
            }
        }
    }

    // False when the file could not be read or lists nothing to translate.
    bool isValid() const { return !m_sources.isEmpty(); }

    // The English sources that shown contains, each once.
    QStringList in(const QString &shown) const
    {
        QStringList found;
        for (qsizetype i = 0; i < m_sources.size(); ++i) {
            if (m_whole.at(i).match(shown).hasMatch()
                || std::any_of(m_runs.at(i).begin(), m_runs.at(i).end(),
                    [&](const QString &run) { return shown.contains(run); }))
                found << m_sources.at(i);
        }
        return found;
    }

private:
    QStringList m_sources;
    QList<QRegularExpression> m_whole;
    QList<QStringList> m_runs;

    void add(const QString &source)
    {
        static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
        const auto pieces = source.trimmed().split(placeholder);
        QStringList escaped;
        QStringList runs;
        for (const auto &piece : pieces) {
            escaped << QRegularExpression::escape(piece);
            for (const auto &line : piece.split(QLatin1Char('\n'))) {
                const auto run = line.trimmed();
                if (run.count(QLatin1Char(' ')) >= 1 && run.size() >= 8)
                    runs << run;
            }
        }
        // A few signs around placeholders ("%1: %2", "%1 and %2") say too
        // little to tell English by.
        const bool telling = pieces.size() == 1 || pieces.join(QString()).trimmed().size() >= 4;
        m_sources << source;
        m_whole << QRegularExpression(telling
                ? QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".+?")))
                : QStringLiteral("(?!)"));
        m_runs << runs;
    }
};

} // namespace Tallyglass::Test
