#include "SavedAccount.h"

#include "JsonFields.h"

namespace Tallyglass {

QJsonObject SavedAccount::toJson() const
{
    return { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("workerScript"), workerScript },
        { QStringLiteral("plan"), planRawValue(plan) } };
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
    return account;
}

size_t qHash(const SavedAccount &account, size_t seed)
{
    return qHashMulti(seed, account.id, account.name, account.workerScript, int(account.plan));
}

} // namespace Tallyglass
