#pragma once

#include "DailyFigure.h"
#include "RefreshResult.h"
#include "StatusFormat.h"

#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass::Cli {

// One row's figures per UTC day, ready to show.
struct History
{
    MetricValue value;
    Plan plan = Plan::Free;
    // Every day from the cycle's start (or the series' first day, when earlier)
    // to the day of the fetch, oldest first; days without usage hold 0.
    QList<DailyFigure> days;

    // The snapshot's row with this id, or with an empty id the fullest listed
    // row (else the first listed one); nothing when there is none.
    static std::optional<History> of(const UsageSnapshot &snapshot, const QString &id);

    // The daily limit a day is judged by: on the free plan, for a row whose
    // limit is not a monthly allowance.
    std::optional<double> dailyLimit() const;

    // Why the days cannot be shown, to follow "history: ": the row's reading
    // failed, or the snapshot was stored without daily figures. Nothing when
    // they can.
    std::optional<QString> missingDays() const;
};

// One block character per figure, ▁ for nothing up to █ for the largest.
QString sparkline(const QList<DailyFigure> &days);

// For people: account and plan, a line per day (date, figure, and the share of
// the daily limit where there is one), the sparkline, the update time and the
// problem, if any.
QString humanHistory(
    const History &history, const RefreshResult &result, const StatusContext &context);

// One JSON document: "id", "label", "unit", "plan", "limit" and "limitWindow"
// ("day" or "month") when there is a limit, "days" [{"date", "value"}],
// "fetched", "updated", and "problem" when the refresh failed.
QString jsonHistory(const History &history, const RefreshResult &result);

} // namespace Tallyglass::Cli
