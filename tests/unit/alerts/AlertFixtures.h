#pragma once

#include "Notifier.h"
#include "SettingsSuite.h"
#include "UrlOpener.h"
#include "UsageAlerts.h"
#include "UsageSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(Tallyglass::UsageAlerts::Note)
Q_DECLARE_METATYPE(Tallyglass::Plan)

namespace Tallyglass::Test {

// Points the resource lookup at a scratch folder holding a Limits.json with
// known prices (workerRequests $0.30 per million, aiNeurons $0.011 per
// thousand, kvReads priced per 0 units, workerErrors without entry) and an
// Info.json whose dashboard is https://dash.example.com. Call before anything
// reads the limits table.
void useAlertResources();

// A value of a catalog metric, with the catalog's label and unit.
MetricValue metric(const QString &id, std::optional<double> today, std::optional<double> month,
    std::optional<double> limit);

UsageSnapshot snapshot(const QDateTime &at, Plan plan, QList<MetricValue> values,
    std::optional<QString> source = QStringLiteral("acct||free"),
    std::optional<double> estimatedOverageUSD = std::nullopt);

// Keeps every post and permission request in memory.
class RecordingNotifier : public Notifier
{
public:
    struct Post
    {
        QString id;
        QString title;
        QString body;
        QUrl url;
    };

    void post(
        const QString &id, const QString &title, const QString &body, const QUrl &url) override;
    void requestPermission() override { ++permissionRequests; }
    QCoro::Task<NotificationAuthorization> authorizationStatus() override;

    QList<Post> posts;
    int permissionRequests = 0;
};

// Keeps the URLs it was asked to open.
class RecordingOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};

// An engine on a scratch preferences file, a recording notifier and opener
// and a settable clock.
class AlertsHarness
{
public:
    AlertsHarness();
    AlertsHarness(const AlertsHarness &) = delete;
    AlertsHarness &operator=(const AlertsHarness &) = delete;

    // A new engine on the same preferences file, as after a restart.
    void restart();
    // An engine on these preferences with the given notifier.
    std::unique_ptr<UsageAlerts> engine(std::unique_ptr<Notifier> notifier);

    QTemporaryDir folder;
    SettingsSuite preferences;
    QDateTime now;
    RecordingNotifier *notifier = nullptr;
    RecordingOpener *opener = nullptr;
    std::unique_ptr<UsageAlerts> alerts;
};

} // namespace Tallyglass::Test
