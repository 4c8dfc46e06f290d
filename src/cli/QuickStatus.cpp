#include "QuickStatus.h"

#include "Resources.h"
#include "StatusReport.h"
#include "StoredSnapshotCheck.h"
#include "TokenFile.h"
#include "TokenPlace.h"
#include "UsageSettings.h"

namespace Tallyglass::Cli::QuickStatus {

namespace {

// A plain status: nothing asked for this run only.
bool plainStatus(const Command &command)
{
    return command.kind == Command::Kind::Status && command.minimumAge > 0
        && !givesSettingsForThisRun(command);
}

// The stored settings with the current account's own token from the plain
// file; nothing unless all of that reads fine.
std::optional<UsageSettings> plainFileSettings(const SettingsSuite &shared)
{
    if (!Resources::readInfo().ok() || TokenPlace::location(shared) != TokenPlace::Location::File)
        return std::nullopt;
    auto settings = UsageSettings::loadDocument(shared);
    if (settings.stored != UsageSettings::Stored::Fine || settings.accountID.isEmpty())
        return std::nullopt;
    const auto read = TokenFile::read(shared, TokenPlace::accountKey(settings.accountID));
    if (read.status != TokenRead::Status::Found || read.token.isEmpty())
        return std::nullopt;
    settings.apiToken = read.token;
    settings.loadedToken = { settings.accountID, read };
    return settings;
}

} // namespace

std::optional<int> answer(const Storage &storage, const Command &command, QTextStream &out)
{
    if (!plainStatus(command))
        return std::nullopt;
    const auto settings = plainFileSettings(storage.shared);
    if (!settings)
        return std::nullopt;
    const auto now = QDateTime::currentDateTimeUtc();
    const auto stored = StoredSnapshotCheck::read(storage, *settings, command.minimumAge, now);
    if (!stored.result || !stored.result->snapshot || stored.result->problem)
        return std::nullopt;
    return writeStatus(command.format, *stored.result, StatusContext::of(*settings, now), out);
}

} // namespace Tallyglass::Cli::QuickStatus
