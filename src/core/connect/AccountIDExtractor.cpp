#include "AccountIDExtractor.h"

#include <QRegularExpression>

namespace Tallyglass {

std::optional<QString> extractAccountID(const QString &text)
{
    static const QRegularExpression run(QStringLiteral("[0-9a-fA-F]{32}"));
    const auto match = run.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0).toLower();
}

} // namespace Tallyglass
