#include "AlertFixtures.h"

#include "Catalog.h"
#include "UtcCalendar.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace Tallyglass::Test {

namespace {

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(contents);
}

} // namespace

void useAlertResources()
{
    static QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(folder.filePath(QStringLiteral("Limits.json")), R"({
        "asOf": "test",
        "paidBaseUSD": 5,
        "metrics": [
            { "id": "workerRequests", "freeDaily": 100000, "paidIncluded": 10000000,
              "paidPriceUSD": 0.3, "paidPricePer": 1000000 },
            { "id": "doRequests", "freeDaily": 100000, "paidIncluded": 1000000,
              "paidPriceUSD": 0.15, "paidPricePer": 1000000 },
            { "id": "d1RowsRead", "paidIncluded": 25000000000,
              "paidPriceUSD": 0.001, "paidPricePer": 1000000 },
            { "id": "doStorage", "freeDaily": 5000000000, "paidIncluded": 5000000000 },
            { "id": "kvReads", "freeDaily": 100000, "paidIncluded": 10000000,
              "paidPriceUSD": 0.5, "paidPricePer": 0 },
            { "id": "kvWrites", "freeDaily": 1000, "paidIncluded": 1000000,
              "paidPriceUSD": 5.0 },
            { "id": "aiNeurons", "freeDaily": 10000, "paidIncluded": 10000, "paidIncludedPer": "day",
              "paidPriceUSD": 0.011, "paidPricePer": 1000 },
            { "id": "browserHours", "freeDaily": 0.1667, "paidIncluded": 10,
              "paidPriceUSD": 0.09, "paidPricePer": 1 }
        ]
    })");
    writeFile(folder.filePath(QStringLiteral("Info.json")), R"({
        "CFBundleIdentifier": "dev.tallyglass",
        "CFUAppGroup": "dev.tallyglass",
        "CFUKeychainGroup": "",
        "CFUDashboardURL": "https://dash.example.com"
    })");
    qputenv("TALLYGLASS_RESOURCE_DIR", QFile::encodeName(folder.path()));
}

MetricValue metric(const QString &id, std::optional<double> today, std::optional<double> month,
    std::optional<double> limit)
{
    const auto *spec = catalogSpec(id);
    Q_ASSERT(spec);
    return MetricValue { id, spec->label, today, month, std::nullopt, limit, unitName(spec->unit) };
}

UsageSnapshot snapshot(const QDateTime &at, Plan plan, QList<MetricValue> values,
    std::optional<QString> source, std::optional<double> estimatedOverageUSD)
{
    return UsageSnapshot { at, plan, std::move(values), estimatedOverageUSD, std::move(source) };
}

void RecordingNotifier::post(
    const QString &id, const QString &title, const QString &body, const QUrl &url)
{
    posts.append(Post { id, title, body, url });
}

QCoro::Task<NotificationAuthorization> RecordingNotifier::authorizationStatus()
{
    co_return NotificationAuthorization::Authorized;
}

AlertsHarness::AlertsHarness()
    : preferences(folder.filePath(QStringLiteral("tallyglass.json")))
    , now(UtcCalendar::fromMSecsSinceEpoch(1741955400000))
{
    restart();
}

void AlertsHarness::restart()
{
    alerts.reset();
    auto recording = std::make_unique<RecordingNotifier>();
    notifier = recording.get();
    alerts = engine(std::move(recording));
}

std::unique_ptr<UsageAlerts> AlertsHarness::engine(std::unique_ptr<Notifier> notifierToUse)
{
    auto recordingOpener = std::make_unique<RecordingOpener>();
    opener = recordingOpener.get();
    return std::make_unique<UsageAlerts>(
        preferences, std::move(notifierToUse), std::move(recordingOpener), [this] { return now; });
}

} // namespace Tallyglass::Test
