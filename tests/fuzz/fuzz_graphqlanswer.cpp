// The GraphQL answer walk: runQuery's reading of the body, then every catalog
// metric's walk of "data" and the Worker listing's.
#include "AnswerReader.h"
#include "Catalog.h"
#include "DisplayLine.h"
#include "FuzzCheck.h"

#include <cmath>

using namespace Tallyglass;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const HttpTransport::Answer answer { 200,
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
        QStringLiteral("application/json") };
    const auto read = AnswerReader::graphQLData(answer);
    if (!read) {
        const auto message = read.error().message();
        FUZZ_CHECK(!message.isEmpty() && displayLine(message) == message);
        return 0;
    }
    for (const auto &spec : catalog()) {
        const auto reading = AnswerReader::metricReading(spec, *read);
        FUZZ_CHECK(reading || reading.error().kind() == ClientError::Kind::GraphQL);
    }
    const auto names = AnswerReader::workerNames(*read);
    FUZZ_CHECK(!names.contains(QStringLiteral("__unknown__")));
    return 0;
}
