#pragma once

#include "Plan.h"
#include "RefreshResult.h"
#include "UsageSettings.h"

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

    // The stored settings' account, name, Worker filter and plan, at now.
    static StatusContext of(const UsageSettings &settings, const QDateTime &now);
};

// For people: account and plan, one line per metric in catalog order, the plan
// status, the pace (while the snapshot's cycle lasts), the update time and the
// problem, if any.
QString humanStatus(const RefreshResult &result, const StatusContext &context);

// "Acme · Workers Free · all Workers", with its line break.
QString connectionLine(const StatusContext &context);

// "Updated 2025-03-14 09:26 UTC (5 min ago)", with its line break.
QString updatedLine(const UsageSnapshot &snapshot, const QDateTime &now);

// "Couldn't refresh: …", with its line break.
QString problemLine(const QString &problem);

// The snapshot's pace line (the display rules' paceLine): "On pace for about
// $14 by Jan 3" or "On pace for 135% by Jan 3"; empty without one.
QString paceText(const UsageSnapshot &snapshot);

// Exactly one JSON document: the refresher's result, plus "updated", the
// snapshot's fetchedAt in RFC 3339 UTC, when there is a snapshot.
QString jsonStatus(const RefreshResult &result);

// One line of JSON for a status bar's custom module (waybar and alike). Class
// "ok", "warning" or "critical" by the fullest metric, "problem" when the
// refresh failed. The text is never empty: the fullest percentage, else "!"
// for a problem, else "\u2013".
QString waybarStatus(const RefreshResult &result);

// The bar's line when nothing is connected: a text that looks empty (one
// space, so that the module stays), class "disconnected", sentence as tooltip.
QString waybarDisconnected(const QString &sentence);

// The Prometheus text exposition format, for node_exporter's textfile collector.
QString prometheusStatus(const RefreshResult &result, const StatusContext &context);

} // namespace Tallyglass::Cli
