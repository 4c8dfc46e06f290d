// The billing API's answer. The first byte picks the status and the content
// type; the rest is the body.
#include "AnswerReader.h"
#include "DisplayLine.h"
#include "FuzzCheck.h"
#include "FuzzedAnswer.h"

#include <cmath>

using namespace Tallyglass;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto answer = fuzzedAnswer(data, size);
    const auto usage = AnswerReader::billableUsage(answer);
    if (!usage) {
        const auto message = usage.error().message();
        FUZZ_CHECK(!message.isEmpty() && displayLine(message) == message);
        return 0;
    }
    // A refused token reads as no figures, never as an empty bill.
    FUZZ_CHECK(answer.status != 403 || !*usage);
    if (!*usage)
        return 0;
    FUZZ_CHECK((*usage)->records.isEmpty() || (*usage)->periodStart.isValid());
    for (const auto &record : (*usage)->records) {
        FUZZ_CHECK(displayLine(record.service) == record.service);
        FUZZ_CHECK(!std::isnan(record.quantity) && !std::isnan(record.costUSD));
    }
    return 0;
}
