#pragma once

#include "CommandLine.h"
#include "Storage.h"
#include "UsageSettings.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace Tallyglass {
class Network;
}

namespace Tallyglass::Cli {

// The settings one run of status or workers uses when the environment or the
// command line gives any for this run: CLOUDFLARE_API_TOKEN and
// CLOUDFLARE_ACCOUNT_ID (empty counts as unset), --plan and --worker. The
// rest comes from the stored settings; nothing is ever saved.
struct RunSettings
{
    std::optional<UsageSettings> settings; // nothing: use the stored settings as they are
    QString error; // one line; settings is then empty
    int status = 0; // the exit status that goes with error
};

// Account: CLOUDFLARE_ACCOUNT_ID, else (with a token from the environment) the
// stored current account when the token can see it, else the only account the
// token sees. Plan and Worker filter: the options, else the remembered ones of
// that account, else the stored current ones. Token: the environment's, else
// the stored one of that account. The stored settings and tokens are those of
// storage; the listing goes through network.
QCoro::Task<RunSettings> runSettings(Network *network, Storage storage, Command command);

} // namespace Tallyglass::Cli
