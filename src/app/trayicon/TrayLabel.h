#pragma once

#include "UsageSnapshot.h"

#include <QString>
#include <optional>

namespace Tallyglass {

// What the tray icon shows: a cloud, its warning variant from 85% of a limit,
// and the fullest metric's percentage while that is wanted.
struct TrayLabel
{
    enum class Symbol { Cloud, WarningCloud };

    Symbol symbol = Symbol::Cloud;
    QString text; // empty: the symbol alone
    QString tooltip; // the same in words

    friend bool operator==(const TrayLabel &, const TrayLabel &) = default;

    static TrayLabel of(const std::optional<UsageSnapshot> &snapshot, bool showsPercent);
};

} // namespace Tallyglass
