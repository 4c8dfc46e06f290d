#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace Tallyglass::AnswerReader {

// One record of the billing API's answer (GET accounts/<id>/billable-usage).
struct BillableRecord
{
    QString service; // ServiceName
    double quantity = 0; // ConsumedQuantity
    double costUSD = 0; // BilledCost, or ContractedCost without it
};

// The billing period's records, and the period they cover.
struct BillableUsage
{
    QDateTime periodStart;
    QDateTime periodEnd;
    QList<BillableRecord> records;
};

} // namespace Tallyglass::AnswerReader
