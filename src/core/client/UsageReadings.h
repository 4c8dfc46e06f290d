#pragma once

#include "BillableUsage.h"
#include "BillingCycle.h"
#include "DailyFigure.h"
#include "Plan.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// What Cloudflare answered to one refresh, as read: both windows of every
// catalog row and the billing API's answer. Nothing here is judged: limits,
// costs and the pace are the snapshot's (SnapshotAssembler).
struct UsageReadings
{
    // One catalog row's figures.
    struct Row
    {
        QString id; // the catalog row's ID
        // The UTC day so far, scaled; absent when every query of it failed.
        std::optional<double> today;
        // The billing cycle so far, scaled; absent when every query of it failed.
        std::optional<double> month;
        std::optional<QString> error; // the today window's failure, else the month's
        // The month window's figures per UTC day, oldest first; a day without
        // usage may be missing.
        QList<DailyFigure> daily = {};

        friend bool operator==(const Row &, const Row &) = default;
    };

    QDateTime fetchedAt; // where both windows end (UTC)
    Plan plan = Plan::Free; // the plan of the settings fetched with
    BillingCycle cycle; // the cycle the month window runs over
    QString source; // the scope key of the settings fetched with
    QList<Row> rows; // one per catalog row, in catalog order
    // The billing API's answer: read on the paid plan only, and absent there
    // too when the token may not read billing or the request failed.
    std::optional<AnswerReader::BillableUsage> billing = {};
    // Why the billing API's answer is missing, when the token could read it.
    std::optional<QString> billingProblem = {};
};

} // namespace Tallyglass
