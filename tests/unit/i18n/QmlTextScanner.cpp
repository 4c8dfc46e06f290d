#include "QmlTextScanner.h"

#include <QSet>
#include <algorithm>
#include <optional>

namespace Tallyglass::Test {

namespace {

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool isIdentifierChar(QChar c)
{
    return isIdentifierStart(c) || c.isDigit() || c == QLatin1Char('.');
}

// A line ending in one of these goes on on the next line.
bool continues(QChar last)
{
    return QStringLiteral("?:+-*/%|&,([{=!<>.").contains(last);
}

// The first character that is not blank from position on, on that line.
QChar firstOnLine(const QString &text, qsizetype position)
{
    while (position < text.size() && text.at(position) != QLatin1Char('\n')
        && text.at(position).isSpace())
        ++position;
    return position < text.size() ? text.at(position) : QChar();
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString unescaped(const QString &literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        QChar c = literal.at(i);
        if (c == QLatin1Char('\\') && i + 1 < literal.size()) {
            c = literal.at(++i);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
        }
        text.append(c);
    }
    return text;
}

// "property string title", "readonly property var label"... before a name.
bool isDeclaration(const QStringList &words)
{
    static const QSet<QString> modifiers { QStringLiteral("readonly"), QStringLiteral("required"),
        QStringLiteral("default") };
    qsizetype i = 0;
    while (i < words.size() && modifiers.contains(words.at(i)))
        ++i;
    return words.size() - i == 2 && words.at(i) == QLatin1String("property");
}

} // namespace

const QStringList &QmlTextScanner::shownProperties()
{
    static const QStringList names { QStringLiteral("text"), QStringLiteral("title"),
        QStringLiteral("placeholderText"), QStringLiteral("ToolTip.text"),
        QStringLiteral("Accessible.name"), QStringLiteral("Accessible.description"),
        QStringLiteral("header"), QStringLiteral("footer"), QStringLiteral("detail"),
        QStringLiteral("label"), QStringLiteral("help"), QStringLiteral("note"),
        QStringLiteral("message"), QStringLiteral("displayText") };
    return names;
}

QList<QmlTextScanner::Text> QmlTextScanner::texts(const QString &qml)
{
    static const QSet<QString> translators { QStringLiteral("qsTr"), QStringLiteral("qsTranslate"),
        QStringLiteral("qsTrId"), QStringLiteral("QT_TR_NOOP"), QStringLiteral("QT_TRANSLATE_NOOP"),
        QStringLiteral("QT_TRID_NOOP") };
    struct Open
    {
        QChar bracket;
        QString call; // the function a '(' calls
    };
    struct Binding
    {
        QString property;
        qsizetype depth;
    };
    QList<Open> open;
    std::optional<Binding> binding;
    QList<Text> found;
    int line = 1;
    QChar last; // the last character that is neither blank nor in a comment
    bool lastOnEarlierLine = true;
    QStringList words; // the identifiers since the statement began
    QString lastWord; // the identifier right before the current position
    const auto n = qml.size();

    const auto significant = [&](QChar c) {
        last = c;
        lastOnEarlierLine = false;
    };
    const auto inTranslation = [&] {
        return std::any_of(open.begin(), open.end(),
            [](const Open &entry) { return translators.contains(entry.call); });
    };

    for (qsizetype i = 0; i < n;) {
        const QChar c = qml.at(i);
        const QChar next = i + 1 < n ? qml.at(i + 1) : QChar();
        if (c == QLatin1Char('\n')) {
            if (binding && open.size() == binding->depth && !continues(last)
                && !QStringLiteral("?:+.&|").contains(firstOnLine(qml, i + 1)))
                binding.reset();
            if (!continues(last))
                words.clear();
            ++line;
            lastOnEarlierLine = true;
            lastWord.clear();
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && qml.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const auto end = qml.indexOf(QStringLiteral("*/"), i + 2);
            const auto stop = end < 0 ? n : end + 2;
            line += int(qml.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            auto j = i + 1;
            const int startLine = line;
            while (j < n && qml.at(j) != c) {
                if (qml.at(j) == QLatin1Char('\\'))
                    ++j;
                else if (qml.at(j) == QLatin1Char('\n'))
                    ++line;
                ++j;
            }
            const auto literal = unescaped(qml.mid(i + 1, j - i - 1));
            if (binding && hasLetter(literal))
                found.append(Text { startLine, binding->property, literal, inTranslation() });
            i = j + 1;
            words.clear();
            lastWord.clear();
            significant(c);
            continue;
        }
        if (isIdentifierStart(c)) {
            auto j = i;
            while (j < n && isIdentifierChar(qml.at(j)))
                ++j;
            const auto word = qml.mid(i, j - i);
            auto k = j;
            while (k < n && (qml.at(k) == QLatin1Char(' ') || qml.at(k) == QLatin1Char('\t')))
                ++k;
            const bool colon = k < n && qml.at(k) == QLatin1Char(':')
                && (k + 1 >= n || qml.at(k + 1) != QLatin1Char(':'));
            const bool inObject = open.isEmpty() || open.last().bracket == QLatin1Char('{');
            const bool statementStart = words.isEmpty()
                && (last.isNull() || QStringLiteral("{;}").contains(last)
                    || (lastOnEarlierLine && !continues(last)));
            if (colon && inObject && (statementStart || isDeclaration(words))) {
                if (shownProperties().contains(word))
                    binding = Binding { word, open.size() };
                else
                    binding.reset();
                words.clear();
                lastWord.clear();
                i = k + 1;
                significant(QLatin1Char(':'));
                continue;
            }
            words.append(word);
            lastWord = word;
            i = j;
            significant(qml.at(j - 1));
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            open.append(Open { c, c == QLatin1Char('(') ? lastWord : QString() });
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (!open.isEmpty())
                open.removeLast();
            if (binding && open.size() < binding->depth)
                binding.reset();
        } else if (c == QLatin1Char(';') && binding && open.size() == binding->depth) {
            binding.reset();
        }
        words.clear();
        lastWord.clear();
        significant(c);
        ++i;
    }
    return found;
}

} // namespace Tallyglass::Test
