#pragma once

#include <QString>

namespace Tallyglass {

// A write that did not happen: a token the secret store did not take, or a
// settings file that could not be written. Either way nothing was changed.
class StoreError
{
public:
    enum class Kind {
        Keyring, // status: the store's code; detail: its own text, may be empty
        NoSecretService, // no Secret Service can be reached in this session
        Configuration, // detail: why Info.json cannot be used
        File, // status: errno; detail: the file's path
    };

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
    static StoreError file(int errorNumber, QString path)
    {
        return StoreError(Kind::File, errorNumber, std::move(path));
    }

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    // The keyring's own text (Keyring), or the file's path (File).
    QString storeMessage() const { return m_detail; }

    // One line. Keyring: "Couldn't save the token in the keyring: " followed
    // by the store's message, or "error " and the status when there is none.
    // NoSecretService: TokenPlace::noSecretServiceMessage(). Configuration:
    // the problem. File: "Couldn't write <path>: " followed by the system's
    // reason.
    QString message() const;

    friend bool operator==(const StoreError &, const StoreError &) = default;

private:
    StoreError(Kind kind, int status, QString detail)
        : m_kind(kind)
        , m_status(status)
        , m_detail(std::move(detail))
    { }

    Kind m_kind;
    int m_status;
    QString m_detail;
};

} // namespace Tallyglass
