#pragma once

#include <QString>

namespace Tallyglass {

// What a read of the token store found.
struct TokenRead
{
    enum class Status {
        Found, // token holds the stored text
        Absent, // nothing is stored under the key
        Unavailable, // the store was locked, did not answer in time, or is missing
    };

    Status status = Status::Absent;
    QString token; // empty unless Found
    bool noSecretService = false; // Unavailable because no Secret Service can be reached

    friend bool operator==(const TokenRead &, const TokenRead &) = default;

    static TokenRead found(QString token) { return { Status::Found, std::move(token) }; }
    static TokenRead absent() { return {}; }
    static TokenRead unavailable() { return { Status::Unavailable, {}, false }; }
    static TokenRead secretServiceMissing() { return { Status::Unavailable, {}, true }; }
};

} // namespace Tallyglass
