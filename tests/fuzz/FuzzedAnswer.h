#pragma once

#include "HttpTransport.h"

#include <cstddef>
#include <cstdint>

// An answer of the REST API from a fuzzer's input: the first byte picks the
// status and the content type, the rest is the body. Needs size > 0.
inline Tallyglass::HttpTransport::Answer fuzzedAnswer(const uint8_t *data, size_t size)
{
    static const int statuses[] = { 200, 200, 403, 502 };
    static const char *types[]
        = { "application/json", "", "text/html", "application/problem+json" };
    return { statuses[data[0] % 4],
        QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)),
        QString::fromLatin1(types[(data[0] / 4) % 4]) };
}
