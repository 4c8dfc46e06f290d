#include "TokenPlace.h"

#include "Resources.h"

#include <QCoreApplication>

namespace Tallyglass::TokenPlace {

namespace {
const auto choiceKey = QStringLiteral("tokenStorage");
}

QString accessGroup()
{
    return Resources::infoString(QStringLiteral("CFUKeychainGroup"));
}

Location location(const SettingsSuite &shared)
{
    const auto info = Resources::readInfo();
    if (!info.ok())
        return Location::Misconfigured;
    if (info.values.value(QStringLiteral("CFUKeychainGroup")).toString().isEmpty())
        return Location::File;
    return fileChosen(shared) ? Location::File : Location::Keyring;
}

bool fileChosen(const SettingsSuite &shared)
{
    return shared.string(choiceKey) == QStringLiteral("file");
}

QCoro::Task<std::optional<StoreError>> chooseFile(SettingsSuite shared, bool file)
{
    QString key = choiceKey;
    if (!file)
        co_return co_await SettingsSuite::removeValue(std::move(shared), std::move(key));
    QJsonValue value(QStringLiteral("file"));
    co_return co_await SettingsSuite::writeValue(
        std::move(shared), std::move(key), std::move(value));
}

QString unavailableMessage()
{
    return QCoreApplication::translate("TokenPlace", "Couldn't read the token from the keyring.");
}

QString noSecretServiceMessage()
{
    return QCoreApplication::translate(
        "TokenPlace", "No keyring (Secret Service) can be reached in this session.");
}

QString problemOf(const TokenRead &read)
{
    if (read.status != TokenRead::Status::Unavailable)
        return {};
    if (const auto info = Resources::readInfo(); !info.ok())
        return info.problem;
    return read.noSecretService ? noSecretServiceMessage() : unavailableMessage();
}

QString service()
{
    return QStringLiteral("dev.tallyglass.apiToken");
}

QString accountKey(const QString &accountID)
{
    return QStringLiteral("cloudflare:") + accountID;
}

QString legacyAccountKey()
{
    return QStringLiteral("cloudflare");
}

} // namespace Tallyglass::TokenPlace
