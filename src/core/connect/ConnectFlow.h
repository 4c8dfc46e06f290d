#pragma once

#include "CloudflareClient.h"
#include "SettingsSuite.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <optional>

namespace Tallyglass {

class Network;

// How a pasted token becomes connected accounts: list the accounts the token
// can see; when it sees none (a user token), prove an account ID taken from
// pasted text with a Worker listing; then store the token under every account,
// remember them and save the settings. Shared by every front that connects.
class ConnectFlow
{
public:
    struct Outcome
    {
        QList<CloudflareClient::Account> accounts; // connected; empty on failure
        std::optional<QString> error; // one line for the user
        bool needsAccountID = false; // the token lists no account: ask for an ID
        // The keyring could not take the token (refused, or none reachable):
        // the plain file may be offered instead.
        bool keyringRefused = false;

        bool connected() const { return !accounts.isEmpty(); }
    };

    // network: the program's, which the listings go through. token: as
    // pasted (it is trimmed here); an empty one changes nothing.
    // accountIDText: whatever the user gave for the account ID, possibly empty
    // or a dashboard address. needsAccountID: whether the account-ID question
    // is already asked; failures keep it. Nothing is stored in the shared
    // suite (Storage::shared) unless the outcome is connected.
    static QCoro::Task<Outcome> connect(QPointer<Network> network, SettingsSuite shared,
        QString token, QString accountIDText, bool needsAccountID, QDateTime now,
        std::chrono::milliseconds timeout = std::chrono::seconds(20));

    // The dashboard page that creates a read-only analytics token.
    static QUrl tokenCreationURL();
};

} // namespace Tallyglass
