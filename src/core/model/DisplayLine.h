#pragma once

#include <QString>

namespace Tallyglass {

// Text that came from outside (Cloudflare's answers, files others may have
// written) made safe to show: one line, with every control character (line
// breaks and tabs become a space, terminal escapes and the like U+FFFD) and
// every bidirectional override replaced, so it can neither forge lines nor
// drive a terminal. Other characters are kept.
QString displayLine(const QString &text);

} // namespace Tallyglass
