#pragma once

#include "Plan.h"
#include "UsageRefresher.h"

#include <QDateTime>
#include <QString>

namespace Tallyglass::Cli {

// What the status output says about the connection besides the refresh result.
struct StatusContext
{
    QString accountID;
    QString accountName;
    QString workerScript;
    Plan plan = Plan::Free;
    QDateTime now;
};

// For people: account and plan, one line per metric in catalog order, the plan
// status, the update time and the problem, if any.
QString humanStatus(const UsageRefresher::Result &result, const StatusContext &context);

// Exactly one JSON document: the refresher's result.
QString jsonStatus(const UsageRefresher::Result &result);

// One line of JSON for a status bar's custom module (waybar and alike).
QString waybarStatus(const UsageRefresher::Result &result);

// The Prometheus text exposition format, for node_exporter's textfile collector.
QString prometheusStatus(const UsageRefresher::Result &result, const StatusContext &context);

} // namespace Tallyglass::Cli
