#include "TrayLabel.h"

#include "DisplayRules.h"

namespace Tallyglass {

TrayLabel TrayLabel::of(const std::optional<UsageSnapshot> &snapshot, bool showsPercent)
{
    TrayLabel label;
    label.tooltip = QStringLiteral("Tallyglass");
    const auto fullest = snapshot ? fullestValue(*snapshot) : std::nullopt;
    if (!fullest)
        return label;
    const double f = fraction(*fullest, snapshot->plan).value_or(0);
    if (f >= 0.85)
        label.symbol = Symbol::WarningCloud;
    if (showsPercent)
        label.text = percentText(f);
    label.tooltip += QStringLiteral(": ") + fullest->label + QStringLiteral(" at ") + percentText(f)
        + QStringLiteral(" of the plan");
    return label;
}

} // namespace Tallyglass
