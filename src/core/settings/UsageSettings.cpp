#include "UsageSettings.h"

#include "ScopeKey.h"
#include "SharedStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

namespace Tallyglass {

namespace {

const auto settingsKey = QStringLiteral("settings");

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

SavedAccount *findAccount(QList<SavedAccount> &accounts, const QString &id)
{
    for (auto &account : accounts) {
        if (account.id == id)
            return &account;
    }
    return nullptr;
}

// A "settings" value that is there but does not decode.
bool settingsDamaged(const QJsonObject &suite)
{
    const auto value = suite.value(settingsKey);
    if (value.isUndefined())
        return false;
    const auto data = SettingsSuite::decodeData(value);
    return !data || !UsageSettings::fromDocument(*data);
}

QCoro::Task<UsageSettings> withToken(UsageSettings settings)
{
    const auto read = co_await TokenStore::tokenForAccount(settings.accountID);
    settings.apiToken = read.token;
    settings.loadedToken = { settings.accountID, read };
    co_return settings;
}

// Writes token under the account's key unless the store holds it already.
QCoro::Task<std::optional<StoreError>> storeToken(
    QString accountID, QString token, LoadedToken loaded)
{
    const auto key = TokenStore::accountKey(accountID);
    const bool loadedForAccount = loaded.accountID == accountID;
    if (token.isEmpty()) {
        // Only a token that was there to see is deleted: an empty one from a
        // read that found nothing, or could not read, says nothing about it.
        if (loadedForAccount && loaded.read.status != TokenRead::Status::Found)
            co_return std::nullopt;
        co_return co_await TokenStore::save(QString(), key);
    }
    const auto stored = co_await TokenStore::read(key);
    if (stored == TokenRead::found(token))
        co_return std::nullopt;
    // A store that cannot be read now is left alone as long as the token is
    // the one loaded from it.
    if (stored.status == TokenRead::Status::Unavailable && loadedForAccount
        && loaded.read == TokenRead::found(token))
        co_return std::nullopt;
    co_return co_await TokenStore::save(token, key);
}

} // namespace

bool operator==(const UsageSettings &a, const UsageSettings &b)
{
    return a.accountID == b.accountID && a.apiToken == b.apiToken
        && a.workerScript == b.workerScript && a.plan == b.plan
        && a.savedAccounts == b.savedAccounts;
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

UsageSettings UsageSettings::loadDocument()
{
    const auto suite = SharedStore::defaults();
    const auto document = suite.read();
    UsageSettings settings;
    if (const auto problem = SettingsSuite::problemOf(suite.filePath(), document)) {
        settings.stored = document.state == SettingsSuite::State::Unreadable ? Stored::Unreadable
                                                                             : Stored::Damaged;
        settings.storedProblem = *problem;
        return settings;
    }
    if (settingsDamaged(document.values)) {
        settings.stored = Stored::Damaged;
        settings.storedProblem = QStringLiteral("The settings file ") + suite.filePath()
            + QStringLiteral(" is damaged: its settings do not decode.");
        return settings;
    }
    if (const auto data = SettingsSuite::decodeData(document.values.value(settingsKey)))
        settings = *fromDocument(*data);
    if (settings.savedAccounts.isEmpty())
        settings.rememberCurrentAccount();
    return settings;
}

QCoro::Task<UsageSettings> UsageSettings::load()
{
    auto settings = loadDocument();
    co_return co_await withToken(std::move(settings));
}

QCoro::Task<std::optional<StoreError>> UsageSettings::save(UsageSettings settings)
{
    auto error = co_await storeToken(settings.accountID, settings.apiToken, settings.loadedToken);
    if (error)
        co_return error;
    settings.rememberCurrentAccount();
    const auto suite = SharedStore::defaults();
    const auto stored = suite.read();
    if (stored.state == SettingsSuite::State::Read && settingsDamaged(stored.values)
        && !suite.keepCopyAside())
        co_return StoreError::file(errno ? errno : EIO, suite.filePath());
    auto value = SettingsSuite::encodeData(settings.toDocument());
    co_return co_await SettingsSuite::writeValue(suite, settingsKey, std::move(value));
}

void UsageSettings::rememberCurrentAccount()
{
    if (accountID.isEmpty())
        return;
    if (auto account = findAccount(savedAccounts, accountID)) {
        account->workerScript = workerScript;
        account->plan = plan;
        return;
    }
    savedAccounts.append(SavedAccount { accountID, accountID, workerScript, plan });
}

QCoro::Task<UsageSettings> UsageSettings::switchAccount(UsageSettings settings, QString id)
{
    settings.rememberCurrentAccount();
    const auto account = findAccount(settings.savedAccounts, id);
    if (!account)
        co_return settings;
    settings.accountID = id;
    settings.workerScript = account->workerScript;
    settings.plan = account->plan;
    co_return co_await withToken(std::move(settings));
}

QCoro::Task<AccountChange> UsageSettings::addListedAccounts(
    UsageSettings settings, QList<SavedAccount> listed, QString token)
{
    if (listed.isEmpty())
        co_return AccountChange { settings, std::nullopt };
    for (const auto &account : listed) {
        auto error = co_await TokenStore::save(token, TokenStore::accountKey(account.id));
        if (error)
            co_return AccountChange { settings, error };
    }
    settings.rememberCurrentAccount();
    bool currentListed = false;
    for (const auto &account : listed) {
        currentListed = currentListed || account.id == settings.accountID;
        if (auto known = findAccount(settings.savedAccounts, account.id))
            known->name = account.name;
        else
            settings.savedAccounts.append(
                SavedAccount { account.id, account.name, QString(), settings.plan });
    }
    const auto current = currentListed ? settings.accountID : listed.first().id;
    // Not folded into the braces below: GCC 12 frees the awaited value too
    // early when a co_await sits inside a braced initializer.
    auto switched = co_await switchAccount(std::move(settings), current);
    co_return AccountChange { std::move(switched), std::nullopt };
}

QCoro::Task<AccountChange> UsageSettings::removeAccount(UsageSettings settings, QString id)
{
    const auto before = settings;
    const auto key = TokenStore::accountKey(id);
    const auto ownToken = co_await TokenStore::read(key);
    if (auto deleted = co_await TokenStore::save(QString(), key))
        co_return AccountChange { before, deleted };
    settings.savedAccounts.removeIf(
        [&id](const SavedAccount &account) { return account.id == id; });
    TokenRead legacyToken;
    if (settings.savedAccounts.isEmpty()) {
        legacyToken = co_await TokenStore::read(TokenStore::legacyAccountKey());
        // Failures are ignored: the settings are reset either way.
        co_await TokenStore::save(QString(), TokenStore::legacyAccountKey());
        settings = UsageSettings();
    } else if (settings.accountID == id) {
        // Not remembered again on the way out.
        settings.accountID.clear();
        const auto next = settings.savedAccounts.first().id;
        settings = co_await switchAccount(std::move(settings), next);
    }
    auto error = co_await save(settings);
    if (!error)
        co_return AccountChange { std::move(settings), std::nullopt };
    // The account stays remembered, so it keeps its token.
    if (ownToken.status == TokenRead::Status::Found)
        co_await TokenStore::save(ownToken.token, key);
    if (legacyToken.status == TokenRead::Status::Found)
        co_await TokenStore::save(legacyToken.token, TokenStore::legacyAccountKey());
    co_return AccountChange { before, std::move(error) };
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
