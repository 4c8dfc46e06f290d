#include "SavedAccount.h"

#include "BillingCycle.h"
#include "JsonFields.h"

#include <cmath>

namespace Tallyglass {

bool readCycleDay(const QJsonObject &object, int &out)
{
    const auto value = object.value(QStringLiteral("cycleDay"));
    if (value.isUndefined()) {
        out = BillingCycle::firstStartDay;
        return true;
    }
    const double day = value.toDouble(-1);
    if (!value.isDouble() || day != std::floor(day) || BillingCycle::validStartDay(int(day)) != day)
        return false;
    out = int(day);
    return true;
}

QJsonObject SavedAccount::toJson() const
{
    return { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("workerScript"), workerScript },
        { QStringLiteral("plan"), planRawValue(plan) }, { QStringLiteral("cycleDay"), cycleDay } };
}

std::optional<SavedAccount> SavedAccount::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto object = json.toObject();
    SavedAccount account;
    QString planText;
    using JsonFields::requiredString;
    if (!requiredString(object, QStringLiteral("id"), account.id)
        || !requiredString(object, QStringLiteral("name"), account.name)
        || !requiredString(object, QStringLiteral("workerScript"), account.workerScript)
        || !requiredString(object, QStringLiteral("plan"), planText))
        return std::nullopt;
    const auto plan = planFromRawValue(planText);
    if (!plan)
        return std::nullopt;
    account.plan = *plan;
    if (!readCycleDay(object, account.cycleDay))
        return std::nullopt;
    return account;
}

size_t qHash(const SavedAccount &account, size_t seed)
{
    return qHashMulti(
        seed, account.id, account.name, account.workerScript, int(account.plan), account.cycleDay);
}

} // namespace Tallyglass
