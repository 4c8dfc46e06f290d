#include "UsageSettings.h"

#include "ScopeKey.h"

#include <QCoreApplication>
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

bool operator==(const UsageSettings &a, const UsageSettings &b)
{
    return a.accountID == b.accountID && a.apiToken == b.apiToken
        && a.workerScript == b.workerScript && a.plan == b.plan && a.cycleDay == b.cycleDay
        && a.savedAccounts == b.savedAccounts;
}

bool UsageSettings::isConnected() const
{
    if (accountID.isEmpty())
        return false;
    const bool readForAccount = loadedToken.accountID == accountID;
    return !apiToken.isEmpty() || !readForAccount
        || loadedToken.read.status != TokenRead::Status::Absent;
}

bool UsageSettings::tokenUnavailable() const
{
    return !accountID.isEmpty() && loadedToken.accountID == accountID
        && loadedToken.read.status == TokenRead::Status::Unavailable;
}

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
    return Tallyglass::scopeKey(accountID, workerScript, plan, cycleDay);
}

BillingCycle UsageSettings::cycle(const QDateTime &now) const
{
    return BillingCycle::containing(now, cycleDay);
}

QByteArray UsageSettings::toDocument() const
{
    QJsonArray accounts;
    for (const auto &account : savedAccounts)
        accounts.append(account.toJson());
    const QJsonObject json { { QStringLiteral("accountID"), accountID },
        { QStringLiteral("workerScript"), workerScript },
        { QStringLiteral("plan"), planRawValue(plan) }, { QStringLiteral("cycleDay"), cycleDay },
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
        || !stringOrEmpty(object, QStringLiteral("plan"), planText)
        || !readCycleDay(object, settings.cycleDay))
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

UsageSettings UsageSettings::loadDocument(const SettingsSuite &suite)
{
    const auto document = suite.read();
    UsageSettings settings;
    if (const auto problem = SettingsSuite::problemOf(suite.filePath(), document)) {
        settings.stored = document.state == SettingsSuite::State::Unreadable ? Stored::Unreadable
                                                                             : Stored::Damaged;
        settings.storedProblem = *problem;
        return settings;
    }
    if (damagedIn(document.values)) {
        settings.stored = Stored::Damaged;
        settings.storedProblem = QCoreApplication::translate(
            "UsageSettings", "The settings file %1 is damaged: its settings do not decode.")
                                     .arg(suite.filePath());
        return settings;
    }
    if (const auto data = SettingsSuite::decodeData(document.values.value(suiteKey())))
        settings = *fromDocument(*data);
    if (settings.savedAccounts.isEmpty())
        settings.rememberCurrentAccount();
    return settings;
}

void UsageSettings::rememberCurrentAccount()
{
    if (accountID.isEmpty())
        return;
    if (auto account = findSavedAccount(accountID)) {
        account->workerScript = workerScript;
        account->plan = plan;
        account->cycleDay = cycleDay;
        return;
    }
    savedAccounts.append(SavedAccount { accountID, accountID, workerScript, plan, cycleDay });
}

SavedAccount *UsageSettings::findSavedAccount(const QString &id)
{
    for (auto &account : savedAccounts) {
        if (account.id == id)
            return &account;
    }
    return nullptr;
}

QString UsageSettings::suiteKey()
{
    return QStringLiteral("settings");
}

bool UsageSettings::damagedIn(const QJsonObject &suiteValues)
{
    const auto value = suiteValues.value(suiteKey());
    if (value.isUndefined())
        return false;
    const auto data = SettingsSuite::decodeData(value);
    return !data || !fromDocument(*data);
}

size_t qHash(const UsageSettings &settings, size_t seed)
{
    seed = qHashMulti(
        seed, settings.accountID, settings.apiToken, settings.workerScript, int(settings.plan));
    seed = qHashMulti(seed, settings.cycleDay);
    for (const auto &account : settings.savedAccounts)
        seed = qHash(account, seed);
    return seed;
}

} // namespace Tallyglass
