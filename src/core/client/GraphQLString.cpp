#include "GraphQLString.h"

namespace Tallyglass {

namespace {

QString escaped(char16_t c)
{
    switch (c) {
    case u'"':
        return QStringLiteral("\\\"");
    case u'\\':
        return QStringLiteral("\\\\");
    case u'\b':
        return QStringLiteral("\\b");
    case u'\f':
        return QStringLiteral("\\f");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
}

bool needsEscape(char16_t c)
{
    return c < 0x20 || c == 0x7f || c == u'"' || c == u'\\';
}

} // namespace

QString graphQLString(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QLatin1Char('"');
    for (const QChar c : text) {
        if (needsEscape(c.unicode()))
            result += escaped(c.unicode());
        else
            result += c;
    }
    result += QLatin1Char('"');
    return result;
}

} // namespace Tallyglass
