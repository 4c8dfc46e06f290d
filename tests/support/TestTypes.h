#pragma once

#include "MetricValue.h"
#include "UsageSnapshot.h"

#include <QMetaType>
#include <optional>

Q_DECLARE_METATYPE(Tallyglass::MetricValue)
Q_DECLARE_METATYPE(Tallyglass::UsageSnapshot)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)
