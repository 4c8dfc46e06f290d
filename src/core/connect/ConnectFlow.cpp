#include "ConnectFlow.h"

#include "AccountIDExtractor.h"
#include "AccountStore.h"
#include "Network.h"
#include "Resources.h"
#include "TokenCheck.h"
#include "UsageSettings.h"

#include <QCoreApplication>

namespace Tallyglass {

namespace {

CloudflareClient throwAwayClient(Network *network, const QString &token, const QString &accountID,
    std::chrono::milliseconds timeout)
{
    UsageSettings settings;
    settings.accountID = accountID;
    settings.apiToken = token;
    CloudflareClient client(network, settings);
    client.setTimeout(timeout);
    return client;
}

ConnectFlow::Outcome failure(QString message, bool needsAccountID)
{
    return ConnectFlow::Outcome { {}, std::move(message), needsAccountID };
}

ConnectFlow::Outcome couldNotConnect(const QString &problem, bool needsAccountID)
{
    return failure(QCoreApplication::translate("ConnectFlow", "Couldn't connect: %1").arg(problem),
        needsAccountID);
}

} // namespace

QCoro::Task<ConnectFlow::Outcome> ConnectFlow::connect(QPointer<Network> network,
    SettingsSuite shared, QString token, QString accountIDText, bool needsAccountID, QDateTime now,
    std::chrono::milliseconds timeout)
{
    token = token.trimmed();
    if (token.isEmpty())
        co_return Outcome { {}, std::nullopt, needsAccountID };
    if (!isSendableToken(token))
        co_return failure(unsendableTokenText(), needsAccountID);

    const auto listed
        = co_await CloudflareClient::listAccounts(throwAwayClient(network, token, {}, timeout));
    if (!listed)
        co_return couldNotConnect(listed.error().message(), needsAccountID);
    auto accounts = listed.value();

    if (accounts.isEmpty()) {
        needsAccountID = true;
        const auto id = extractAccountID(accountIDText);
        if (!id) {
            if (accountIDText.isEmpty())
                co_return Outcome { {}, std::nullopt, needsAccountID };
            co_return failure(QCoreApplication::translate(
                                  "ConnectFlow", "That doesn't contain a 32-character account ID."),
                needsAccountID);
        }
        // Proves that the token can read this account's analytics.
        const auto workers = co_await CloudflareClient::listWorkers(
            throwAwayClient(network, token, *id, timeout), now);
        if (!workers)
            co_return couldNotConnect(workers.error().message(), needsAccountID);
        accounts = { CloudflareClient::Account { *id, *id } };
    }

    auto current = co_await AccountStore::load(shared);
    // Nothing is stored beside settings that cannot be read (damaged ones are
    // kept aside by the save).
    if (current.stored == UsageSettings::Stored::Unreadable)
        co_return couldNotConnect(current.storedProblem, needsAccountID);
    auto change = co_await AccountStore::addAccounts(shared, std::move(current), accounts, token);
    if (change.error) {
        auto outcome = couldNotConnect(change.error->message(), needsAccountID);
        const auto kind = change.error->kind();
        outcome.keyringRefused
            = kind == StoreError::Kind::Keyring || kind == StoreError::Kind::NoSecretService;
        co_return outcome;
    }
    if (const auto error = co_await AccountStore::save(shared, change.settings))
        co_return couldNotConnect(error->message(), needsAccountID);
    co_return Outcome { accounts, std::nullopt, false };
}

QUrl ConnectFlow::tokenCreationURL()
{
    auto url = Resources::dashboardBaseURL();
    url.setPath(QStringLiteral("/"));
    url.setQuery(QStringLiteral("to=/:account/api-tokens&permissionGroupKeys=%5B%7B%22key%22%3A%22"
                                "account_analytics%22%2C%22type%22%3A%22read%22%7D%5D"
                                "&name=Tallyglass"),
        QUrl::StrictMode);
    return url;
}

} // namespace Tallyglass
