#pragma once

#include "Plan.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Tallyglass {

// One remembered Cloudflare account with its own Worker filter and plan.
struct SavedAccount
{
    QString id;
    QString name; // the listing's name, or the ID when remembered without one
    QString workerScript; // empty: all Workers
    Plan plan = Plan::Free;
    int cycleDay = 1; // the day of the month the billing cycle starts on, 1 to 28

    friend bool operator==(const SavedAccount &, const SavedAccount &) = default;

    QJsonObject toJson() const;
    // The first four keys are required; a missing "cycleDay" reads as 1.
    static std::optional<SavedAccount> fromJson(const QJsonValue &json);
};

// The "cycleDay" key of a settings object: a whole number from 1 to 28, 1
// when missing; false for anything else.
bool readCycleDay(const QJsonObject &object, int &out);

size_t qHash(const SavedAccount &account, size_t seed = 0);

} // namespace Tallyglass
