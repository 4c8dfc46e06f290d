#pragma once

#include <QString>

namespace Tallyglass {

// Whether a token can travel in the Authorization header as it is: only
// visible ASCII, spaces and tabs. Control characters (a line break would start
// a header of its own) and non-ASCII text are refused before anything is
// stored or sent.
bool isSendableToken(const QString &token);

// One line for the user when isSendableToken() is false; it never holds the token.
QString unsendableTokenText();

} // namespace Tallyglass
