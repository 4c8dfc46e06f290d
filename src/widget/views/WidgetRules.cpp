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
    return snapshot.isValid() ? metricViews(nextRanked(*snapshot.snapshot(), count))
                              : QVariantList();
}

QVariantList WidgetRules::underOnePercent(const SnapshotView &snapshot, int count)
{
    if (!snapshot.isValid())
        return {};
    const auto &data = *snapshot.snapshot();
    return metricViews(smallValues(data, nextRanked(data, count)));
}

QString WidgetRules::paceLine(const SnapshotView &snapshot)
{
    if (!snapshot.isValid())
        return {};
    const auto line = Tallyglass::paceLine(*snapshot.snapshot());
    return line ? line->text : QString();
}

bool WidgetRules::paceLineIsBill(const SnapshotView &snapshot)
{
    if (!snapshot.isValid())
        return false;
    const auto line = Tallyglass::paceLine(*snapshot.snapshot());
    return line && line->isBill;
}

} // namespace Tallyglass
