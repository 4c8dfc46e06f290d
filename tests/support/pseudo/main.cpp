// Writes a pseudo-translation of the English template: every text 40 % longer
// and its letters accented ("Refresh now" → "[Ŕéƒŕéšĥ ñöŵ ~~~~]"), its
// placeholders, line breaks and options kept, so that a view shows at once
// where a translation would be cut, overlap or stay English.
// Usage: tallyglass-pseudo-ts TEMPLATE.ts OUTPUT.ts

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

QChar accented(QChar c)
{
    static const QHash<QChar, QChar> letters = [] {
        const QString plain = QStringLiteral("aceinorsuyzACEINORSUYZwWhHgGkKlLtT");
        const QString marked = QStringLiteral("áçéîñöŕšüýžÅÇÉÎÑÖŔŠÜÝŽŵŴĥĤĝĜķĶļĻŧŦ");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain.at(i), marked.at(i));
        return map;
    }();
    return letters.value(c, c);
}

// Accents the letters outside placeholders ("%1", "%n"), options ("--json")
// and words in capitals or with an underscore (names of variables).
QString pseudo(const QString &text)
{
    static const QRegularExpression kept(QStringLiteral(
        "%(\\d|n)|(?<![\\w-])--?[a-z][a-z-]*|\\b[A-Z_]*_[A-Z_]+\\b|\\$\\w+|\\b[\\w.]+\\.json"));
    QString out;
    qsizetype at = 0;
    auto matches = kept.globalMatch(text);
    const auto accent = [&](qsizetype end) {
        for (; at < end; ++at)
            out.append(accented(text.at(at)));
    };
    while (matches.hasNext()) {
        const auto match = matches.next();
        accent(match.capturedStart());
        out.append(match.captured());
        at = match.capturedEnd();
    }
    accent(text.size());
    // 40 % longer, the brackets included, on the first line (a line of its
    // own would change the layout more than a longer text does).
    const auto lineEnd = out.indexOf(QLatin1Char('\n'));
    const auto first = lineEnd < 0 ? out.size() : lineEnd;
    const auto extra = std::max<qsizetype>(0, qsizetype(std::ceil(text.size() * 0.4)) - 2);
    const auto padding = extra > 1 ? QLatin1Char(' ') + QString(extra - 1, QLatin1Char('~'))
                                   : QString(extra, QLatin1Char('~'));
    out.insert(first, padding + QLatin1Char(']'));
    return QLatin1Char('[') + out;
}

// Copies the template's contexts and messages with a pseudo-translation each;
// a counted text gets it in both of English's forms.
bool convert(QXmlStreamReader &in, QXmlStreamWriter &out)
{
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    out.writeStartElement(QStringLiteral("TS"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    out.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    out.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    bool numerus = false;
    QString source;
    QString comment;
    while (!in.atEnd()) {
        in.readNext();
        const auto name = in.name();
        if (in.isEndElement() && name == QLatin1String("context")) {
            out.writeEndElement();
        } else if (in.isEndElement() && name == QLatin1String("message")) {
            out.writeStartElement(QStringLiteral("message"));
            if (numerus)
                out.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            out.writeTextElement(QStringLiteral("source"), source);
            if (!comment.isEmpty())
                out.writeTextElement(QStringLiteral("comment"), comment);
            out.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                for (int form = 0; form < 2; ++form)
                    out.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
            } else {
                out.writeCharacters(pseudo(source));
            }
            out.writeEndElement();
            out.writeEndElement();
        } else if (!in.isStartElement() || name == QLatin1String("TS")) {
            continue;
        } else if (name == QLatin1String("context")) {
            out.writeStartElement(QStringLiteral("context"));
        } else if (name == QLatin1String("name")) {
            out.writeTextElement(QStringLiteral("name"), in.readElementText());
        } else if (name == QLatin1String("message")) {
            numerus = in.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            source.clear();
            comment.clear();
        } else if (name == QLatin1String("source")) {
            source = in.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = in.readElementText();
        } else {
            in.skipCurrentElement();
        }
    }
    out.writeEndDocument();
    return !in.hasError();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        qCritical("Usage: tallyglass-pseudo-ts TEMPLATE.ts OUTPUT.ts");
        return 64;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        qCritical("Couldn't open %s or %s", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    if (!convert(in, out)) {
        qCritical("%s: %s", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    return 0;
}
