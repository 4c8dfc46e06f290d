#include "TrayLabel.h"

#include "DisplayRules.h"

#include <QCoreApplication>

namespace Tallyglass {

TrayLabel TrayLabel::of(const std::optional<UsageSnapshot> &snapshot, bool showsPercent)
{
    TrayLabel label;
    label.tooltip = QCoreApplication::translate("TrayLabel", "Tallyglass");
    const auto fullest = snapshot ? fullestValue(*snapshot) : std::nullopt;
    if (!fullest)
        return label;
    const double f = fraction(*fullest, snapshot->plan).value_or(0);
    if (f >= 0.85)
        label.symbol = Symbol::WarningCloud;
    if (showsPercent)
        label.text = percentText(f);
    label.tooltip = QCoreApplication::translate("TrayLabel", "Tallyglass: %1 at %2 of the plan")
                        .arg(fullest->label, percentText(f));
    return label;
}

} // namespace Tallyglass
