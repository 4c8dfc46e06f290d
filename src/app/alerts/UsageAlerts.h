#pragma once

#include "AlertPreferences.h"
#include "Notifier.h"
#include "SettingsSuite.h"
#include "UrlOpener.h"
#include "UsageSnapshot.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace Tallyglass {

// The alert engine: judges every snapshot the application newly shows against
// the threshold, spike and budget rules and posts the due notifications.
//
// The application builds one in main and hands it to the store and the
// windows; everything runs on the main thread. Preferences are read afresh at every evaluation; the
// month-to-date history survives restarts, the spike counters do not.
class UsageAlerts : public QObject
{
    Q_OBJECT

public:
    // One observation of the month-to-date values.
    struct Reading
    {
        QDateTime at; // the snapshot's fetchedAt
        std::optional<QString> source; // the snapshot's scope key
        QMap<QString, double> month; // metric id -> month-to-date value

        friend bool operator==(const Reading &, const Reading &) = default;

        // {"at": reference seconds, "source": omitted when absent, "month": {id: number}}.
        QJsonObject toJson() const;
        // Nothing when "at" or "month" is missing or any key has the wrong type.
        static std::optional<Reading> fromJson(const QJsonValue &json);
    };

    // One notification to post.
    struct Note
    {
        QString id; // the notification's identifier and the once-only key
        QString title;
        QString body;
        bool once = false; // post at most once per id (see markSent)

        friend bool operator==(const Note &, const Note &) = default;
    };

    using Clock = std::function<QDateTime()>;

    // preferences is the application's preferences suite; clock gives the
    // current time for the once-only bookkeeping. Loads the stored history.
    UsageAlerts(SettingsSuite preferences, std::unique_ptr<Notifier> notifier,
        std::unique_ptr<UrlOpener> opener, Clock clock, QObject *parent = nullptr);
    ~UsageAlerts() override;

    // Records the snapshot's reading, then, when alerts are on, asks for
    // permission once per process and posts the threshold, spike and budget
    // notes that are due, once-only notes at most once. accountID is the
    // current settings' account, for the dashboard link.
    void evaluate(const UsageSnapshot &snapshot, const QString &accountID);

    // Adds the snapshot to the history (unless it came less than 300 seconds
    // after the newest reading of the same scope) and returns the spike notes
    // it makes due, in catalog order. Runs whether alerts are on or not.
    QList<Note> recordReading(const UsageSnapshot &snapshot);

    // Asks the desktop for permission to show notifications; not awaited.
    // Callers set askedPermission first.
    void requestPermission();
    // The desktop's current permission for the application's notifications.
    QCoro::Task<NotificationAuthorization> authorizationStatus();

    // True when the note may be posted now (and it is recorded as sent), false
    // when the same id was recorded within the last 40 days.
    bool markSent(const QString &id);

    // Shows the note at once, a click opening the account's dashboard page
    // (the dashboard's root for an empty accountID). Fire-and-forget.
    void post(const Note &note, const QString &accountID);

    // Whether permission was requested in this process.
    bool askedPermission() const { return m_askedPermission; }
    void setAskedPermission(bool asked) { m_askedPermission = asked; }

    // The month-to-date history, oldest first.
    const QList<Reading> &readings() const { return m_readings; }
    // Metric id -> how many consecutive evaluations found it running hot.
    const QHash<QString, int> &hotReadings() const { return m_hotReadings; }

private:
    QList<Note> recordReading(const UsageSnapshot &snapshot, const AlertPreferences &preferences);
    QList<Note> spikeNotes(const UsageSnapshot &snapshot, const AlertPreferences &preferences);
    void storeReadings();
    void openClicked(const QUrl &url);

    SettingsSuite m_preferences;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<UrlOpener> m_opener;
    Clock m_clock;
    QList<Reading> m_readings;
    QHash<QString, int> m_hotReadings;
    QHash<QString, QDateTime> m_lastSpike;
    bool m_askedPermission = false;
};

} // namespace Tallyglass
