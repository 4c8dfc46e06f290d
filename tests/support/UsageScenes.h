#pragma once

#include "FakeCloudflare.h"
#include "Plan.h"

#include <QDate>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace Tallyglass::Test {

// Readings by metric id, in the catalog's units before scaling (CPU time in
// microseconds); the fake answers them for both the day and the month.
using Readings = QMap<QString, double>;

// Readings of single UTC days, by day; the last day is today.
using DailyReadings = QMap<QDate, Readings>;

// The account the scenes connect.
QString sceneAccountID();

// Saves settings connected to sceneAccountID() (and a second remembered
// account) on the plan, the billing cycle starting on cycleDay; the token
// store must be in plain-file mode.
bool connectScene(
    Plan plan, const QString &accountName = QStringLiteral("Acme Production"), int cycleDay = 1);

// Scripts the fake to answer these readings; metrics not listed read 0.
bool answerReadings(FakeCloudflare &fake, const Readings &readings);

// Scripts the fake to answer rows split by the "date" dimension: the window
// that starts on the last day with that day's readings, every other window
// (the month's) with all days'. Metrics not listed read 0.
bool answerDailyReadings(FakeCloudflare &fake, const DailyReadings &days);

// Scripts the Pages Functions part of Worker requests to fail with HTTP 500:
// the row then holds the Workers part alone. Call it before answerReadings.
bool failPagesFunctions(FakeCloudflare &fake);

// A busy day on the free plan: requests at 72%, KV writes at 91%, a few errors.
Readings freePlanDay();
// A month on the paid plan past its included requests and KV reads.
Readings paidPlanMonth();
// Every metric under 1% of the free plan.
Readings quietDay();

// A cycle start day that today lies 17 days after (clamped to 1..28), so
// that scenes dated by the real clock are some weeks into their cycle.
int cycleDayWeeksBefore(const QDate &today);
// A paid billing cycle, starting on cycleDay, from its first day to today (a
// few hours of it), each weekday alike. Some 17 days in: Worker requests at
// about 80% of the included amount and D1 rows written at about 72%, both
// heading past it (the bill to about $15), DO requests at about 45% with a
// spike on the cycle's fifth day, KV reads at about 30% and CPU time at 25%.
DailyReadings paidPlanCycle(const QDate &today, int cycleDay = 1);

// The usage states the views, the widgets and their pictures are shown in.
enum class UsageScene {
    NotConnected,
    // Connected, the first refresh under way and not ending while looked at.
    FirstRefresh,
    // Connected, the first refresh answered HTTP 500.
    FirstRefreshFailed,
    Free, // freePlanDay()
    Paid, // paidPlanMonth()
    Quiet, // quietDay()
    // paidPlanCycle() some weeks in (cycleDayWeeksBefore()).
    PaidCycle,
    // freePlanDay() with the Pages Functions part of Worker requests failing.
    HalfFailed,
};

// Saves the settings of the scene and scripts the fake to answer it; the
// paid cycle's last day is cycleToday, today (UTC) when it is not valid.
bool prepareScene(FakeCloudflare &fake, UsageScene scene, const QDate &cycleToday = {});

// The fake Cloudflare server the views' tests start each case with, its
// resources under scratch, after clearing the settings folder.
std::unique_ptr<FakeCloudflare> startSceneFake(const QTemporaryDir &scratch, QString &error);

// Snapshots the fake was asked for: each fetch of one asks for the Workers AI
// metric twice (the month and today).
int snapshotFetches(FakeCloudflare &fake);

} // namespace Tallyglass::Test

Q_DECLARE_METATYPE(Tallyglass::Test::UsageScene)
