#pragma once

#include <QString>
#include <optional>

namespace Tallyglass {

// The first run of 32 hexadecimal digits in pasted text (a bare ID, an ID
// with spaces around it, a dashboard address), lower-cased; in a longer run
// the first 32 are taken. Nothing when there is none.
std::optional<QString> extractAccountID(const QString &text);

} // namespace Tallyglass
