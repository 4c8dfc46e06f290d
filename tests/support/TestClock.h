#pragma once

#include <QDateTime>
#include <QString>

namespace Tallyglass::Test {

// A UTC moment from "yyyy-MM-ddTHH:mm:ss" (UTC implied), for readable tables.
QDateTime utc(const char *isoText);

} // namespace Tallyglass::Test
