#include "PanelRules.h"

#include "Currency.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "MetricView.h"

namespace Tallyglass {

namespace {

QList<MetricValue> rowValues(const UsageSnapshot &snapshot)
{
    auto values = prominentValues(snapshot);
    if (!values.isEmpty())
        values.removeFirst();
    return values;
}

} // namespace

QString PanelRules::subtitle(const SnapshotView &view, QDateTime now)
{
    if (!view.isValid())
        return {};
    const auto &snapshot = *view.snapshot();
    if (snapshot.plan == Plan::Free) {
        const double seconds = now.msecsTo(nextReset(now)) / 1000.0;
        return tr("Today · resets in %1").arg(formatDuration(seconds));
    }
    if (!snapshot.estimatedOverageUSD)
        return tr("This month so far");
    return tr("This month · about %1 bill").arg(formatUSD(*estimatedBillUSD(snapshot)));
}

QVariantList PanelRules::rows(const SnapshotView &view)
{
    return view.isValid() ? metricViews(rowValues(*view.snapshot())) : QVariantList();
}

QVariantList PanelRules::smallMetrics(const SnapshotView &view)
{
    if (!view.isValid())
        return {};
    const auto &snapshot = *view.snapshot();
    return metricViews(smallValues(snapshot, rowValues(snapshot)));
}

QString PanelRules::updatedText(QDateTime fetchedAt, QDateTime now)
{
    return updatedAgoText(fetchedAt, now);
}

} // namespace Tallyglass
