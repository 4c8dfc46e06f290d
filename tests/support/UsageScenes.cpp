#include "UsageScenes.h"

#include "AccountStore.h"
#include "UsageSettings.h"

#include <QCoroTask>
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

} // namespace

QString sceneAccountID()
{
    return QStringLiteral("0123456789abcdef0123456789abcdef");
}

bool connectScene(Plan plan, const QString &accountName)
{
    UsageSettings settings;
    settings.accountID = QStringLiteral("fedcba9876543210fedcba9876543210");
    settings.apiToken = QStringLiteral("scene-token");
    settings.plan = plan;
    settings.savedAccounts.append(
        SavedAccount { settings.accountID, QStringLiteral("Staging"), {}, plan });
    if (QCoro::waitFor(AccountStore::save(settings)))
        return false;
    settings.accountID = sceneAccountID();
    settings.savedAccounts.prepend(SavedAccount { settings.accountID, accountName, {}, plan });
    return !QCoro::waitFor(AccountStore::save(settings));
}

bool failPagesFunctions(FakeCloudflare &fake)
{
    return fake.answerGraphQL(QStringLiteral("pagesFunctionsInvocationsAdaptiveGroups"),
        FakeCloudflare::Answer::withStatus(500));
}

bool answerReadings(FakeCloudflare &fake, const Readings &r)
{
    using A = FakeCloudflare::Answer;
    const QList<std::pair<QString, QJsonArray>> answers {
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
    for (const auto &[dataset, rows] : answers) {
        if (!fake.answerGraphQL(dataset, A::withRows(rows)))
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

} // namespace Tallyglass::Test
