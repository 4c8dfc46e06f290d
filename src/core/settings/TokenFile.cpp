#include "TokenFile.h"

#include "TokenPlace.h"

namespace Tallyglass::TokenFile {

QString suiteKey(const QString &accountKey)
{
    if (accountKey == TokenPlace::legacyAccountKey())
        return QStringLiteral("apiToken");
    return QStringLiteral("apiToken.") + accountKey;
}

TokenRead read(const SettingsSuite &shared, const QString &accountKey)
{
    const auto document = shared.read();
    if (document.state == SettingsSuite::State::Unreadable
        || document.state == SettingsSuite::State::Undecodable)
        return TokenRead::unavailable();
    const auto token = document.values.value(suiteKey(accountKey));
    return token.isString() ? TokenRead::found(token.toString()) : TokenRead::absent();
}

QCoro::Task<std::optional<StoreError>> save(SettingsSuite shared, QString token, QString accountKey)
{
    auto key = suiteKey(accountKey);
    if (token.isEmpty())
        co_return co_await SettingsSuite::removeValue(std::move(shared), std::move(key));
    QJsonValue value(token);
    co_return co_await SettingsSuite::writeValue(
        std::move(shared), std::move(key), std::move(value));
}

} // namespace Tallyglass::TokenFile
