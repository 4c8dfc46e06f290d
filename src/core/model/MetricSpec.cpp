#include "MetricSpec.h"

namespace Tallyglass {

QString unitName(MetricSpec::Unit unit)
{
    switch (unit) {
    case MetricSpec::Unit::Count:
        return QStringLiteral("count");
    case MetricSpec::Unit::Bytes:
        return QStringLiteral("bytes");
    case MetricSpec::Unit::Neurons:
        return QStringLiteral("neurons");
    case MetricSpec::Unit::Milliseconds:
        return QStringLiteral("ms");
    case MetricSpec::Unit::GbSeconds:
        return QStringLiteral("GB-s");
    case MetricSpec::Unit::Hours:
        return QStringLiteral("hours");
    }
    return QStringLiteral("count");
}

bool isStoredAmount(const MetricSpec &spec)
{
    return spec.aggregate != QLatin1String("sum") || spec.peakDay;
}

QList<MetricSpec> queryParts(const MetricSpec &spec, bool workerFiltered)
{
    auto own = spec;
    own.addends.clear();
    QList<MetricSpec> parts { own };
    for (const auto &addend : spec.addends) {
        if (addend.unfilteredOnly && workerFiltered)
            continue;
        auto part = own;
        part.dataset = addend.dataset;
        part.aggregate = addend.aggregate;
        part.field = addend.field;
        part.timeFilter = addend.timeFilter;
        part.byScript = false;
        part.actionTypes = std::nullopt;
        part.groupBy = addend.groupBy;
        part.queriedWith.clear();
        parts.append(part);
    }
    return parts;
}

size_t qHash(const MetricSpec::Addend &addend, size_t seed)
{
    return qHashMulti(seed, addend.dataset, addend.aggregate, addend.field, int(addend.timeFilter),
        addend.groupBy, addend.unfilteredOnly);
}

size_t qHash(const MetricSpec &spec, size_t seed)
{
    seed = qHashMulti(seed, spec.id, spec.label, spec.dataset, spec.aggregate, spec.field,
        int(spec.timeFilter), spec.byScript, int(spec.unit), spec.scale, spec.groupBy,
        spec.listedUnused, spec.queriedWith, spec.peakDay);
    for (const auto &addend : spec.addends)
        seed = qHash(addend, seed);
    seed = qHashMulti(seed, spec.actionTypes.has_value());
    if (spec.actionTypes)
        seed = qHashMulti(seed, *spec.actionTypes);
    return seed;
}

} // namespace Tallyglass
