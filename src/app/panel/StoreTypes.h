#pragma once

#include "UsageStore.h"

#include <QtQml/qqml.h>

namespace Tallyglass::QmlForeign {

// The application's store, known to QML; views are given the one instance.
struct UsageStoreForeign
{
    Q_GADGET
    QML_FOREIGN(Tallyglass::UsageStore)
    QML_NAMED_ELEMENT(UsageStore)
    QML_UNCREATABLE("The application creates the one store.")
};

} // namespace Tallyglass::QmlForeign
