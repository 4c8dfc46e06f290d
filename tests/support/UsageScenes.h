#pragma once

#include "FakeCloudflare.h"
#include "Plan.h"

#include <QMap>
#include <QString>

namespace Tallyglass::Test {

// Readings by metric id, in the catalog's units before scaling (CPU time in
// microseconds); the fake answers them for both the day and the month.
using Readings = QMap<QString, double>;

// The account the scenes connect.
QString sceneAccountID();

// Saves settings connected to sceneAccountID() (and a second remembered
// account) on the plan; the token store must be in plain-file mode.
bool connectScene(Plan plan, const QString &accountName = QStringLiteral("Acme Production"));

// Scripts the fake to answer these readings; metrics not listed read 0.
bool answerReadings(FakeCloudflare &fake, const Readings &readings);

// Scripts the Pages Functions part of Worker requests to fail with HTTP 500:
// the row then holds the Workers part alone. Call it before answerReadings.
bool failPagesFunctions(FakeCloudflare &fake);

// A busy day on the free plan: requests at 72%, KV writes at 91%, a few errors.
Readings freePlanDay();
// A month on the paid plan past its included requests and KV reads.
Readings paidPlanMonth();
// Every metric under 1% of the free plan.
Readings quietDay();

} // namespace Tallyglass::Test
