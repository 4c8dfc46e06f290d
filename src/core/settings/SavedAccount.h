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

    friend bool operator==(const SavedAccount &, const SavedAccount &) = default;

    QJsonObject toJson() const;
    // All four keys are required.
    static std::optional<SavedAccount> fromJson(const QJsonValue &json);
};

size_t qHash(const SavedAccount &account, size_t seed = 0);

} // namespace Tallyglass
