#pragma once

#include "AccountView.h"
#include "MetricView.h"
#include "PlanStatusView.h"
#include "SettingsView.h"
#include "SnapshotView.h"

#include <QtQml/qqml.h>

// The core's view values, made known to QML under lower-case value-type names.
namespace Tallyglass::QmlForeign {

struct MetricViewForeign
{
    Q_GADGET
    QML_FOREIGN(Tallyglass::MetricView)
    QML_VALUE_TYPE(metricView)
};

struct SnapshotViewForeign
{
    Q_GADGET
    QML_FOREIGN(Tallyglass::SnapshotView)
    QML_VALUE_TYPE(snapshotView)
};

struct SettingsViewForeign
{
    Q_GADGET
    QML_FOREIGN(Tallyglass::SettingsView)
    QML_VALUE_TYPE(settingsView)
};

struct AccountViewForeign
{
    Q_GADGET
    QML_FOREIGN(Tallyglass::AccountView)
    QML_VALUE_TYPE(accountView)
};

struct PlanStatusViewForeign
{
    Q_GADGET
    QML_FOREIGN(Tallyglass::PlanStatusView)
    QML_VALUE_TYPE(planStatusView)
};

} // namespace Tallyglass::QmlForeign
