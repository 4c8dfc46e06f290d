#include "TokensCommand.h"

#include "AccountStore.h"
#include "SharedStore.h"
#include "SnapshotSignal.h"
#include "TokenPlace.h"
#include "UsageSettings.h"

#include <QCoreApplication>

namespace Tallyglass::Cli {

namespace {

QString placeText(const SettingsSuite &shared)
{
    if (TokenPlace::location(shared) == TokenPlace::Location::Keyring)
        return QCoreApplication::translate(
            "TokensCommand", "Tokens are kept in the keyring (Secret Service).");
    return QCoreApplication::translate(
        "TokensCommand", "Tokens are kept in %1, readable by you only.")
        .arg(shared.filePath());
}

} // namespace

QCoro::Task<int> tokensCommand(Storage storage, Command command, QTextStream *out, QTextStream *err)
{
    if (command.hasArgument) {
        const bool file = command.argument == QLatin1String("file");
        if (!file && TokenPlace::accessGroup().isEmpty()) {
            *err << QCoreApplication::translate("TokensCommand",
                "tokens: this installation keeps tokens in the settings file (its Info.json has an "
                "empty \"CFUKeychainGroup\").")
                 << '\n';
            co_return ExitFailure;
        }
        if (const auto error = co_await TokenPlace::chooseFile(storage.shared, file)) {
            *err << error->message() << '\n';
            co_return ExitFailure;
        }
        // A running app reads its token afresh on the signal.
        co_await SnapshotSignal::post(storage.folder, SharedStore::snapshotChangedName());
    }
    *out << placeText(storage.shared) << '\n';
    if (!command.hasArgument)
        co_return ExitSuccess;
    const auto settings = co_await AccountStore::load(storage.shared);
    if (!settings.accountID.isEmpty()
        && settings.loadedToken.read.status == TokenRead::Status::Absent)
        *out << QCoreApplication::translate("TokensCommand",
            "The current account has no token there yet: run tallyglass-cli connect.")
             << '\n';
    co_return ExitSuccess;
}

} // namespace Tallyglass::Cli
