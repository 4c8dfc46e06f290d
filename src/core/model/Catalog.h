#pragma once

#include "MetricSpec.h"

#include <QList>

namespace Tallyglass {

// The measured metrics, in the order used everywhere. Built once, on
// first use; safe to read from any thread.
const QList<MetricSpec> &catalog();

// The first catalog row with this id, or null.
const MetricSpec *catalogSpec(const QString &id);

} // namespace Tallyglass
