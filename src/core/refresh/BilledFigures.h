#pragma once

#include "BillableUsage.h"
#include "PriceList.h"
#include "UsageSnapshot.h"

#include <QString>

namespace Tallyglass::BilledFigures {

// Puts Cloudflare's billed figures beside the estimate: the period and its
// cost on the snapshot, and on each row whose limits entry names the
// ServiceName it is billed under, the records' quantities added and scaled.
void apply(UsageSnapshot &snapshot, const AnswerReader::BillableUsage &usage,
    const PriceList &table = priceList());

// Logs a failure of the billing API once per process and text: the estimate
// stands alone, and a refresh every 15 minutes would repeat it all day.
void noteProblem(const QString &text);

} // namespace Tallyglass::BilledFigures
