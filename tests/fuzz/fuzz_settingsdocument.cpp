// The settings document of the shared suite, as another process or an older
// version may have written it. What decodes must write out and decode again
// to the same settings.
#include "FuzzCheck.h"
#include "UsageSettings.h"

using namespace Tallyglass;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto settings = UsageSettings::fromDocument(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!settings)
        return 0;
    const auto again = UsageSettings::fromDocument(settings->toDocument());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->toDocument() == settings->toDocument());
    settings->accountName();
    settings->scopeKey();
    return 0;
}
