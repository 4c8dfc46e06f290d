#include "WidgetRules.h"

#include "DisplayRules.h"
#include "MetricView.h"
#include "PaceRules.h"

#include <QLocale>

namespace Tallyglass {

namespace {

QList<MetricValue> nextRanked(const UsageSnapshot &snapshot, int count)
{
    return rankedValues(snapshot).mid(1, count);
}

} // namespace

WidgetRules::Family WidgetRules::family(const QString &size)
{
    if (size == QLatin1String("small"))
        return Small;
    if (size == QLatin1String("medium"))
        return Medium;
    return Large;
}

QString WidgetRules::setupMessage(const EntryView &entry)
{
    if (entry.hasProblem())
        return entry.problem();
    return tr("Click the cloud in the system tray → Connect… to add your account.");
}

QString WidgetRules::title(const EntryView &entry, bool compact)
{
    const auto &snapshot = entry.entry().snapshot;
    if (!compact || !snapshot)
        return QStringLiteral("Tallyglass");
    if (snapshot->plan == Plan::Free)
        return tr("Today");
    return QLocale().standaloneMonthName(
        snapshot->fetchedAt.toLocalTime().date().month(), QLocale::ShortFormat);
}

QString WidgetRules::spokenName(Family family)
{
    switch (family) {
    case Small:
        return tr("Tallyglass, small widget");
    case Medium:
        return tr("Tallyglass, medium widget");
    case Large:
        break;
    }
    return tr("Tallyglass, large widget");
}

QString WidgetRules::subtitle(const EntryView &entry, bool compact)
{
    const auto &snapshot = entry.entry().snapshot;
    if (!snapshot)
        return {};
    if (compact)
        return fetchTime(entry.snapshot());
    return snapshot->plan == Plan::Free ? tr("Today") : tr("This month");
}

QString WidgetRules::fetchTime(const SnapshotView &snapshot)
{
    if (!snapshot.isValid())
        return {};
    // The locale's short time, without seconds where it has them (the C locale).
    auto format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QLatin1String(":ss"));
    return QLocale().toString(snapshot.fetchedAt().toLocalTime().time(), format);
}

QVariantList WidgetRules::rows(const SnapshotView &snapshot, int count)
{
    QVariantList views;
    if (!snapshot.isValid())
        return views;
    for (const auto &value : nextRanked(*snapshot.snapshot(), count))
        views.append(QVariant::fromValue(MetricView(value)));
    return views;
}

QVariantList WidgetRules::underOnePercent(const SnapshotView &snapshot, int count)
{
    QVariantList views;
    if (!snapshot.isValid())
        return views;
    const auto &data = *snapshot.snapshot();
    QStringList shown;
    if (const auto fullest = fullestValue(data))
        shown.append(fullest->id);
    for (const auto &value : nextRanked(data, count))
        shown.append(value.id);
    for (const auto &value : minorValues(data)) {
        if (!shown.contains(value.id))
            views.append(QVariant::fromValue(MetricView(value)));
    }
    return views;
}

QString WidgetRules::paceLine(const SnapshotView &snapshot)
{
    if (!snapshot.isValid())
        return {};
    const auto &data = *snapshot.snapshot();
    if (const auto bill = billPaceText(data))
        return *bill;
    const auto fullest = fullestValue(data);
    return fullest ? paceText(*fullest, data).value_or(QString()) : QString();
}

bool WidgetRules::paceLineIsBill(const SnapshotView &snapshot)
{
    return snapshot.isValid() && billPaceText(*snapshot.snapshot()).has_value();
}

} // namespace Tallyglass
