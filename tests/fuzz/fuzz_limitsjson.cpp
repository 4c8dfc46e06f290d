// Limits.json, and the limits and estimate computed from any table it decodes to.
#include "Catalog.h"
#include "FuzzCheck.h"
#include "PriceList.h"
#include "UtcCalendar.h"

#include <cmath>

using namespace Tallyglass;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto table
        = PriceList::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!table)
        return 0;
    const auto now = UtcCalendar::at(QDate(2025, 3, 14), QTime(9, 26, 53));
    QList<MetricValue> values;
    for (const auto &spec : catalog()) {
        table->entryFor(spec.id);
        MetricValue value;
        value.id = spec.id;
        value.today = 1e6;
        value.month = 1e9;
        value.limit = limitFor(spec, Plan::Paid, now, *table);
        limitFor(spec, Plan::Free, now, *table);
        includedSoFar(spec, now, *table);
        values.append(value);
    }
    const double estimate = estimateOverage(values, now, *table);
    FUZZ_CHECK(!(estimate < 0));
    return 0;
}
