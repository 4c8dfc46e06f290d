#include "JsonLines.h"

#include <QList>

namespace Tallyglass::Exporter {

namespace {

// One open object or array while the text is walked.
struct Container
{
    QString path;
    bool array = false;
    int index = -1; // arrays: the element under way
    QString key; // objects: the last key read
};

QString childPath(const Container &container)
{
    const auto step = container.array ? QString::number(container.index) : container.key;
    return container.path.isEmpty() ? step : container.path + QLatin1Char('/') + step;
}

} // namespace

JsonLines::JsonLines(const QByteArray &text)
{
    QList<Container> open;
    int line = 1;
    bool expectValue = true; // at the document's start, after ':' or '[' or ',' in an array
    const auto valueStarts = [&] {
        if (!expectValue)
            return;
        expectValue = false;
        if (open.isEmpty()) {
            m_lines.insert(QString(), line);
            return;
        }
        m_lines.insert(childPath(open.last()), line);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const auto start = i + 1;
            for (++i; i < text.size() && text.at(i) != '"'; ++i) {
                if (text.at(i) == '\\')
                    ++i;
            }
            const bool isKey = !expectValue && !open.isEmpty() && !open.last().array;
            if (isKey)
                open.last().key = QString::fromUtf8(text.mid(start, i - start));
            else
                valueStarts();
        } else if (c == '{' || c == '[') {
            valueStarts();
            const auto path = open.isEmpty() ? QString() : childPath(open.last());
            open.append({ path, c == '[', c == '[' ? 0 : -1, {} });
            expectValue = c == '[';
        } else if (c == '}' || c == ']') {
            if (!open.isEmpty())
                open.removeLast();
            expectValue = false;
        } else if (c == ':') {
            expectValue = true;
        } else if (c == ',') {
            if (!open.isEmpty() && open.last().array) {
                ++open.last().index;
                expectValue = true;
            }
        } else if (c != ' ' && c != '\t' && c != '\r') {
            valueStarts(); // a number, true, false or null
        }
    }
}

int JsonLines::lineOf(QString path) const
{
    while (true) {
        if (const auto it = m_lines.constFind(path); it != m_lines.cend())
            return *it;
        if (path.isEmpty())
            return 1;
        const auto slash = path.lastIndexOf(QLatin1Char('/'));
        path = slash < 0 ? QString() : path.left(slash);
    }
}

int JsonLines::lineAt(const QByteArray &text, qsizetype offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

} // namespace Tallyglass::Exporter
