#include "UsageSettings.h"

#include "ScopeKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Tallyglass {

namespace {

// A missing key reads as empty; any other non-string fails.
bool stringOrEmpty(const QJsonObject &object, const QString &key, QString &out)
{
    const auto value = object.value(key);
    if (value.isUndefined()) {
        out.clear();
        return true;
    }
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

} // namespace

QString UsageSettings::accountName() const
{
    for (const auto &account : savedAccounts) {
        if (account.id == accountID)
            return account.name;
    }
    return accountID;
}

QString UsageSettings::scopeKey() const
{
    return Tallyglass::scopeKey(accountID, workerScript, plan);
}

QByteArray UsageSettings::toDocument() const
{
    QJsonArray accounts;
    for (const auto &account : savedAccounts)
        accounts.append(account.toJson());
    const QJsonObject json { { QStringLiteral("accountID"), accountID },
        { QStringLiteral("workerScript"), workerScript },
        { QStringLiteral("plan"), planRawValue(plan) },
        { QStringLiteral("savedAccounts"), accounts } };
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<UsageSettings> UsageSettings::fromDocument(const QByteArray &data)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto object = document.object();
    UsageSettings settings;
    QString planText;
    if (!stringOrEmpty(object, QStringLiteral("accountID"), settings.accountID)
        || !stringOrEmpty(object, QStringLiteral("workerScript"), settings.workerScript)
        || !stringOrEmpty(object, QStringLiteral("plan"), planText))
        return std::nullopt;
    if (object.contains(QStringLiteral("plan"))) {
        const auto plan = planFromRawValue(planText);
        if (!plan)
            return std::nullopt;
        settings.plan = *plan;
    }
    const auto accounts = object.value(QStringLiteral("savedAccounts"));
    if (!accounts.isUndefined()) {
        if (!accounts.isArray())
            return std::nullopt;
        for (const auto &json : accounts.toArray()) {
            auto account = SavedAccount::fromJson(json);
            if (!account)
                return std::nullopt;
            settings.savedAccounts.append(std::move(*account));
        }
    }
    return settings;
}

size_t qHash(const UsageSettings &settings, size_t seed)
{
    seed = qHashMulti(
        seed, settings.accountID, settings.apiToken, settings.workerScript, int(settings.plan));
    for (const auto &account : settings.savedAccounts)
        seed = qHash(account, seed);
    return seed;
}

} // namespace Tallyglass
