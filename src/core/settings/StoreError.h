#pragma once

#include <QString>

namespace Tallyglass {

// A token that could not be written to the secret store, carrying the store's
// status and its own description of the failure.
class StoreError
{
public:
    // status: the store's code; storeMessage: its own text, may be empty.
    static StoreError keyring(int status, QString storeMessage)
    {
        return StoreError(status, std::move(storeMessage));
    }

    int status() const { return m_status; }
    QString storeMessage() const { return m_storeMessage; }

    // One line: "Couldn't save the token in the keyring: " followed by the
    // store's message, or "error " and the status when there is none.
    QString message() const;

    friend bool operator==(const StoreError &, const StoreError &) = default;

private:
    StoreError(int status, QString storeMessage)
        : m_status(status)
        , m_storeMessage(std::move(storeMessage))
    { }

    int m_status;
    QString m_storeMessage;
};

} // namespace Tallyglass
