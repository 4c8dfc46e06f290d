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
    }
    return QStringLiteral("count");
}

size_t qHash(const MetricSpec &spec, size_t seed)
{
    seed = qHashMulti(seed, spec.id, spec.label, spec.dataset, spec.aggregate, spec.field,
        int(spec.timeFilter), spec.byScript, int(spec.unit), spec.scale);
    seed = qHashMulti(seed, spec.actionTypes.has_value());
    if (spec.actionTypes)
        seed = qHashMulti(seed, *spec.actionTypes);
    return seed;
}

} // namespace Tallyglass
