#include "PanelRules.h"

#include "Currency.h"
#include "DisplayRules.h"
#include "Formatting.h"
#include "MetricView.h"
#include "PriceList.h"

#include <QSet>

namespace Tallyglass {

namespace {

QVariantList viewsOf(const QList<MetricValue> &values)
{
    QVariantList views;
    for (const auto &value : values)
        views.append(QVariant::fromValue(MetricView(value)));
    return views;
}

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
    const double bill = *snapshot.estimatedOverageUSD + priceList().paidBaseUSD;
    return tr("This month · about %1 bill").arg(formatUSD(bill));
}

QVariantList PanelRules::rows(const SnapshotView &view)
{
    return view.isValid() ? viewsOf(rowValues(*view.snapshot())) : QVariantList();
}

QVariantList PanelRules::smallMetrics(const SnapshotView &view)
{
    if (!view.isValid())
        return {};
    const auto &snapshot = *view.snapshot();
    QSet<QString> shown;
    if (const auto fullest = fullestValue(snapshot))
        shown.insert(fullest->id);
    for (const auto &value : rowValues(snapshot))
        shown.insert(value.id);
    QList<MetricValue> small;
    for (const auto &value : minorValues(snapshot)) {
        if (!shown.contains(value.id))
            small.append(value);
    }
    return viewsOf(small);
}

QString PanelRules::updatedText(QDateTime fetchedAt, QDateTime now)
{
    const qint64 seconds = std::max<qint64>(0, fetchedAt.secsTo(now));
    if (seconds < 60)
        return tr("Updated now");
    if (seconds < 3600)
        return tr("Updated %n min. ago", nullptr, int(seconds / 60));
    if (seconds < 86400)
        return tr("Updated %n hr. ago", nullptr, int(seconds / 3600));
    if (seconds < 2 * 86400)
        return tr("Updated yesterday");
    return tr("Updated %n days ago", nullptr, int(seconds / 86400));
}

} // namespace Tallyglass
