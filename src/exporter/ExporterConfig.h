#pragma once

#include "Plan.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace Tallyglass::Exporter {

// Where an account's API token is read from; never the configuration itself.
struct TokenSource
{
    enum class Kind {
        File, // a file only its user can read
        Credential, // a systemd credential: $CREDENTIALS_DIRECTORY/<name>
        Keyring, // the account connected in the keyring (or the token file mode)
    };

    Kind kind = Kind::File;
    QString name; // File: the path; Credential: the credential's name
};

// One account the exporter measures.
struct ExporterAccount
{
    QString id; // the Cloudflare account ID
    QString name; // the account label of its series; the ID when not given
    Plan plan = Plan::Free;
    QString worker; // empty: all Workers
    int cycleDay = 1;
    std::optional<double> budgetUSD; // the overage a team allows for a billing cycle
    TokenSource token;
};

// The exporter's configuration file (JSON):
//   {"intervalSeconds": 300,
//    "accounts": [{"id": "<account ID>", "name": "Acme", "plan": "free" | "paid",
//                  "worker": "api", "cycleDay": 1, "budgetUSD": 20,
//                  "tokenFile": "/path" | "tokenCredential": "name" | "tokenKeyring": true}]}
struct ExporterConfig
{
    // The shortest interval: the app's own shortest minimum age (a wake, an
    // opening of the panel), so the exporter never asks more often than it.
    static constexpr double minimumIntervalSeconds = 300;
    static constexpr int maxAccounts = 1000;

    double intervalSeconds = 300;
    QList<ExporterAccount> accounts;

    // The configuration, or one line naming the file, the line and the fault.
    static std::variant<ExporterConfig, QString> load(const QString &path);
    static std::variant<ExporterConfig, QString> parse(const QByteArray &text, const QString &path);
};

} // namespace Tallyglass::Exporter
