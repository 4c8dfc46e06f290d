#pragma once

#include "ClientError.h"

#include <variant>

namespace Tallyglass {

// A value or the ClientError that prevented it.
template<typename T> class Result
{
public:
    // Not yet set: a Transport failure without text. Lets containers and
    // QCoro::waitFor hold a Result before it is assigned.
    Result()
        : m_state(ClientError::transport(QString()))
    { }
    Result(T value)
        : m_state(std::move(value))
    { }
    Result(ClientError error)
        : m_state(std::move(error))
    { }

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const { return std::get<T>(m_state); }
    T &value() { return std::get<T>(m_state); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }

    const ClientError &error() const { return std::get<ClientError>(m_state); }

private:
    std::variant<T, ClientError> m_state;
};

} // namespace Tallyglass
