#include "DisplayLine.h"

namespace Tallyglass {

namespace {

bool breaksLine(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x85
        || c == 0x2028 || c == 0x2029;
}

// C0 and C1 controls, DEL, and the characters that reorder text around them.
bool isHidden(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e)
        || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c;
}

} // namespace

QString displayLine(const QString &text)
{
    QString line = text;
    for (auto &c : line) {
        const char16_t code = c.unicode();
        if (breaksLine(code))
            c = QLatin1Char(' ');
        else if (isHidden(code))
            c = QChar(QChar::ReplacementCharacter);
    }
    return line;
}

} // namespace Tallyglass
