#include "RunSettings.h"

#include "AccountIDExtractor.h"
#include "CloudflareClient.h"
#include "TokenCheck.h"
#include "TokenStore.h"

#include <QCoreApplication>

namespace Tallyglass::Cli {

namespace {

const SavedAccount *remembered(const UsageSettings &settings, const QString &id)
{
    for (const auto &account : settings.savedAccounts) {
        if (account.id == id)
            return &account;
    }
    return nullptr;
}

RunSettings failure(const QString &error, int status)
{
    return RunSettings { std::nullopt, error, status };
}

// The account a token from the environment measures without CLOUDFLARE_ACCOUNT_ID.
QCoro::Task<RunSettings> accountOfToken(Network *network, UsageSettings settings)
{
    const auto listed
        = co_await CloudflareClient::listAccounts(CloudflareClient(network, settings));
    if (!listed)
        co_return failure(QCoreApplication::translate("RunSettings",
                              "Couldn't list the accounts of CLOUDFLARE_API_TOKEN: %1")
                              .arg(listed.error().message()),
            ExitFailure);
    const auto &accounts = listed.value();
    const bool seesCurrent = std::any_of(accounts.begin(), accounts.end(),
        [&settings](const auto &account) { return account.id == settings.accountID; });
    if (!seesCurrent) {
        if (accounts.size() != 1)
            co_return failure(
                QCoreApplication::translate("RunSettings",
                    "CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose "
                    "one.",
                    nullptr, int(accounts.size())),
                ExitUsage);
        settings.accountID = accounts.first().id;
    }
    co_return RunSettings { settings, {}, ExitSuccess };
}

} // namespace

QCoro::Task<RunSettings> runSettings(Network *network, Storage storage, Command command)
{
    const auto token = runEnvironment("CLOUDFLARE_API_TOKEN");
    const auto accountText = runEnvironment("CLOUDFLARE_ACCOUNT_ID");
    if (!givesSettingsForThisRun(command))
        co_return RunSettings {};

    auto settings = UsageSettings::loadDocument(storage.shared);
    if (!accountText.isEmpty()) {
        const auto id = extractAccountID(accountText);
        if (!id || *id != accountText.toLower())
            co_return failure(QCoreApplication::translate("RunSettings",
                                  "CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID."),
                ExitUsage);
        settings.accountID = *id;
    }
    if (!token.isEmpty() && !isSendableToken(token))
        co_return failure(QCoreApplication::translate("RunSettings",
                              "CLOUDFLARE_API_TOKEN holds characters a token cannot have."),
            ExitUsage);
    if (!token.isEmpty()) {
        settings.apiToken = token;
        if (accountText.isEmpty()) {
            auto chosen = co_await accountOfToken(network, std::move(settings));
            if (!chosen.settings)
                co_return chosen;
            settings = std::move(*chosen.settings);
        }
        settings.loadedToken = { settings.accountID, TokenRead::found(token) };
    } else if (settings.accountID.isEmpty()) {
        co_return RunSettings {}; // not connected: the stored settings say so
    } else {
        const auto read = co_await TokenStore::tokenForAccount(storage.shared, settings.accountID);
        settings.apiToken = read.token;
        settings.loadedToken = { settings.accountID, read };
    }
    if (const auto *account = remembered(settings, settings.accountID)) {
        settings.plan = account->plan;
        settings.cycleDay = account->cycleDay;
        settings.workerScript = account->workerScript;
    }
    settings.plan = command.runPlan.value_or(settings.plan);
    settings.workerScript = command.runWorker.value_or(settings.workerScript);
    co_return RunSettings { settings, {}, ExitSuccess };
}

} // namespace Tallyglass::Cli
