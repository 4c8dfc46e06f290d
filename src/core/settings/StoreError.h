#pragma once

#include <QString>

namespace Tallyglass {

// A token that could not be written to the secret store, carrying the store's
// status and its own description of the failure.
class StoreError
{
public:
    enum class Kind {
        Keyring, // the store answered with a failure, or not in time
        NoSecretService, // no Secret Service can be reached in this session
        Configuration, // Info.json cannot be used
    };

    // status: the store's code; storeMessage: its own text, may be empty.
    static StoreError keyring(int status, QString storeMessage)
    {
        return StoreError(Kind::Keyring, status, std::move(storeMessage));
    }
    static StoreError noSecretService() { return StoreError(Kind::NoSecretService, 0, {}); }
    // problem: the one line that says why Info.json cannot be used.
    static StoreError configuration(QString problem)
    {
        return StoreError(Kind::Configuration, 0, std::move(problem));
    }

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    QString storeMessage() const { return m_storeMessage; }

    // One line. Keyring: "Couldn't save the token in the keyring: " followed
    // by the store's message, or "error " and the status when there is none.
    // NoSecretService: TokenStore::noSecretServiceMessage(). Configuration:
    // the problem.
    QString message() const;

    friend bool operator==(const StoreError &, const StoreError &) = default;

private:
    StoreError(Kind kind, int status, QString storeMessage)
        : m_kind(kind)
        , m_status(status)
        , m_storeMessage(std::move(storeMessage))
    { }

    Kind m_kind;
    int m_status;
    QString m_storeMessage;
};

} // namespace Tallyglass
