#pragma once

#include <QString>

namespace Tallyglass {

// text as a GraphQL string literal, quotes included: backslash, double quote
// and control characters are escaped, so the server reads exactly text back.
// Text without those characters comes back only wrapped in quotes.
QString graphQLString(const QString &text);

} // namespace Tallyglass
