#include "UsageScenes.h"

#include "AccountStore.h"
#include "BillingCycle.h"
#include "Storage.h"
#include "UsageSettings.h"
#include "UtcCalendar.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace Tallyglass::Test {

namespace {

QJsonObject sumRow(const Readings &readings,
    std::initializer_list<std::pair<const char *, const char *>> fields,
    const char *aggregate = "sum")
{
    QJsonObject values;
    for (const auto &[id, field] : fields)
        values.insert(QLatin1String(field), readings.value(QLatin1String(id)));
    return QJsonObject { { QLatin1String(aggregate), values } };
}

QJsonObject kvRow(double requests, const char *actionType)
{
    return QJsonObject { { "sum", QJsonObject { { "requests", requests } } },
        { "dimensions", QJsonObject { { "actionType", actionType } } } };
}

// Each dataset's rows for these readings.
QList<std::pair<QString, QJsonArray>> datasetRows(const Readings &r)
{
    return {
        { QStringLiteral("workersInvocationsAdaptive"),
            { sumRow(r,
                { { "workerRequests", "requests" }, { "workerCPUTime", "cpuTimeUs" },
                    { "workerErrors", "errors" } }) } },
        { QStringLiteral("durableObjectsInvocationsAdaptiveGroups"),
            { sumRow(r, { { "doRequests", "requests" } }) } },
        { QStringLiteral("durableObjectsPeriodicGroups"),
            { sumRow(r, { { "doRowsRead", "rowsRead" }, { "doRowsWritten", "rowsWritten" } }) } },
        { QStringLiteral("durableObjectsStorageGroups"),
            { sumRow(r, { { "doStorage", "storedBytes" } }, "max") } },
        { QStringLiteral("kvOperationsAdaptiveGroups"),
            { kvRow(r.value(QStringLiteral("kvReads")), "read"),
                kvRow(r.value(QStringLiteral("kvWrites")), "write") } },
        { QStringLiteral("d1AnalyticsAdaptiveGroups"),
            { sumRow(r, { { "d1RowsRead", "rowsRead" }, { "d1RowsWritten", "rowsWritten" } }) } },
        { QStringLiteral("aiInferenceAdaptiveGroups"),
            { sumRow(r, { { "aiNeurons", "totalNeurons" } }) } },
    };
}

// The rows with the day added to their dimensions.
QJsonArray dated(const QJsonArray &rows, const QDate &day)
{
    QJsonArray out;
    for (const auto &element : rows) {
        auto row = element.toObject();
        auto dimensions = row.value(QLatin1String("dimensions")).toObject();
        dimensions.insert(QLatin1String("date"), day.toString(Qt::ISODate));
        row.insert(QLatin1String("dimensions"), dimensions);
        out.append(row);
    }
    return out;
}

// Each dataset's rows of these days.
QMap<QString, QJsonArray> datedDatasetRows(const DailyReadings &days)
{
    QMap<QString, QJsonArray> all;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        for (const auto &[dataset, rows] : datasetRows(day.value())) {
            for (const auto &row : dated(rows, day.key()))
                all[dataset].append(row);
        }
    }
    return all;
}

} // namespace

QString sceneAccountID()
{
    return QStringLiteral("0123456789abcdef0123456789abcdef");
}

bool connectScene(Plan plan, const QString &accountName, int cycleDay)
{
    UsageSettings settings;
    settings.accountID = QStringLiteral("fedcba9876543210fedcba9876543210");
    settings.apiToken = QStringLiteral("scene-token");
    settings.plan = plan;
    settings.cycleDay = cycleDay;
    settings.savedAccounts.append(
        SavedAccount { settings.accountID, QStringLiteral("Staging"), {}, plan, cycleDay });
    if (QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)))
        return false;
    settings.accountID = sceneAccountID();
    settings.savedAccounts.prepend(
        SavedAccount { settings.accountID, accountName, {}, plan, cycleDay });
    return !QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings));
}

bool failPagesFunctions(FakeCloudflare &fake)
{
    return fake.answerGraphQL(QStringLiteral("pagesFunctionsInvocationsAdaptiveGroups"),
        FakeCloudflare::Answer::withStatus(500));
}

bool answerReadings(FakeCloudflare &fake, const Readings &r)
{
    for (const auto &[dataset, rows] : datasetRows(r)) {
        if (!fake.answerGraphQL(dataset, FakeCloudflare::Answer::withRows(rows)))
            return false;
    }
    return true;
}

bool answerDailyReadings(FakeCloudflare &fake, const DailyReadings &days)
{
    if (days.isEmpty())
        return false;
    using A = FakeCloudflare::Answer;
    // The first matching rule wins: today's window before the month's. Both
    // "datetime_geq" and "date_geq" start the today window's filter.
    const auto today = days.lastKey();
    const auto todayFilter = QStringLiteral("_geq: \"%1").arg(today.toString(Qt::ISODate));
    const auto todayRows = datedDatasetRows({ { today, days.last() } });
    for (auto it = todayRows.cbegin(); it != todayRows.cend(); ++it) {
        if (!fake.answerGraphQL(it.key(), A::withRows(it.value()), todayFilter))
            return false;
    }
    const auto allRows = datedDatasetRows(days);
    for (auto it = allRows.cbegin(); it != allRows.cend(); ++it) {
        if (!fake.answerGraphQL(it.key(), A::withRows(it.value())))
            return false;
    }
    return true;
}

Readings freePlanDay()
{
    return { { "workerRequests", 72400 }, { "workerCPUTime", 8.3e8 }, { "workerErrors", 37 },
        { "doRequests", 12800 }, { "doRowsRead", 41000 }, { "doRowsWritten", 2300 },
        { "doStorage", 3.1e8 }, { "kvReads", 45600 }, { "kvWrites", 912 }, { "d1RowsRead", 2.6e6 },
        { "d1RowsWritten", 700 }, { "aiNeurons", 6200 } };
}

Readings paidPlanMonth()
{
    return { { "workerRequests", 14.2e6 }, { "workerCPUTime", 2.1e10 }, { "workerErrors", 0 },
        { "doRequests", 640000 }, { "doRowsRead", 3.2e9 }, { "doRowsWritten", 1.8e6 },
        { "doStorage", 1.2e9 }, { "kvReads", 12.5e6 }, { "kvWrites", 230000 },
        { "d1RowsRead", 8.7e9 }, { "d1RowsWritten", 4.1e6 }, { "aiNeurons", 1500 } };
}

Readings quietDay()
{
    return { { "workerRequests", 420 }, { "workerCPUTime", 3.6e6 }, { "workerErrors", 0 },
        { "kvReads", 310 }, { "kvWrites", 4 }, { "d1RowsRead", 1200 }, { "doStorage", 2.4e7 } };
}

int cycleDayWeeksBefore(const QDate &today)
{
    return BillingCycle::validStartDay(today.addDays(-17).day());
}

DailyReadings paidPlanCycle(const QDate &today, int cycleDay)
{
    // A typical day; a week's factors average 1, so the last seven days'
    // average is the typical day whatever weekday today is.
    const Readings typical { { "workerRequests", 460000 }, { "workerCPUTime", 4.32e8 },
        { "workerErrors", 12 }, { "doRequests", 22000 }, { "doRowsRead", 4.3e7 },
        { "doRowsWritten", 52000 }, { "doStorage", 1.2e9 }, { "kvReads", 172000 },
        { "kvWrites", 9000 }, { "d1RowsRead", 6.1e7 }, { "d1RowsWritten", 2.07e6 } };
    const double week[] = { 1.0, 1.1, 1.2, 1.05, 0.95, 0.8, 0.9 };
    const auto start = UtcCalendar::date(
        BillingCycle::containing(UtcCalendar::at(today, QTime(12, 0)), cycleDay).start);
    DailyReadings days;
    for (auto day = start; day <= today; day = day.addDays(1)) {
        const double factor = day == today ? 0.375 : week[day.dayOfWeek() - 1];
        Readings readings;
        for (auto it = typical.cbegin(); it != typical.cend(); ++it) {
            // The largest stored amount of the day: not spread over the week.
            readings.insert(it.key(),
                it.key() == QLatin1String("doStorage") ? it.value() : it.value() * factor);
        }
        if (start.daysTo(day) == 4 && day.daysTo(today) > 7)
            readings[QStringLiteral("doRequests")] *= 5;
        days.insert(day, readings);
    }
    return days;
}

bool prepareScene(FakeCloudflare &fake, UsageScene scene, const QDate &cycleToday)
{
    switch (scene) {
    case UsageScene::NotConnected:
        return true;
    case UsageScene::FirstRefresh:
        return connectScene(Plan::Free) && fake.setDefaultDelay(60000);
    case UsageScene::FirstRefreshFailed:
        return connectScene(Plan::Free)
            && fake.answerGraphQL({}, FakeCloudflare::Answer::withStatus(500));
    case UsageScene::Free:
        return connectScene(Plan::Free) && answerReadings(fake, freePlanDay());
    case UsageScene::Paid:
        return connectScene(Plan::Paid) && answerReadings(fake, paidPlanMonth());
    case UsageScene::Quiet:
        return connectScene(Plan::Free) && answerReadings(fake, quietDay());
    case UsageScene::PaidCycle: {
        const auto today
            = cycleToday.isValid() ? cycleToday : QDateTime::currentDateTimeUtc().date();
        const int cycleDay = cycleDayWeeksBefore(today);
        return connectScene(Plan::Paid, QStringLiteral("Acme Production"), cycleDay)
            && answerDailyReadings(fake, paidPlanCycle(today, cycleDay));
    }
    case UsageScene::HalfFailed:
        return connectScene(Plan::Free) && failPagesFunctions(fake)
            && answerReadings(fake, freePlanDay());
    }
    return false;
}

std::unique_ptr<FakeCloudflare> startSceneFake(const QTemporaryDir &scratch, QString &error)
{
    QDir(Storage::fromEnvironment().folder).removeRecursively();
    return FakeCloudflare::start(
        error, scratch.filePath(QStringLiteral("resources")), QStringLiteral("dev.tallyglass"));
}

int snapshotFetches(FakeCloudflare &fake)
{
    int count = 0;
    for (const auto &request : fake.requests())
        count += request.dataset() == QLatin1String("aiInferenceAdaptiveGroups");
    return count / 2;
}

} // namespace Tallyglass::Test
