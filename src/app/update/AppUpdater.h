#pragma once

#include "UpdateFeed.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Tallyglass {

class AppPreferences;
class Cancellation;
class Network;
class Notifier;
class UrlOpener;

// Tells the user when a newer release is published. Linux users mostly update
// through their package manager, so this is available only when Info.json
// names an update feed ("UpdateFeedURL") and the key it is signed with
// ("UpdatePublicKey", base64 Ed25519); the shipped Info.json names neither.
// While automatic checks are on, the feed is read once a day; a newer release
// is announced by a notification whose click opens its download page. Nothing
// is downloaded or run.
class AppUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(bool automaticChecks READ automaticChecks WRITE setAutomaticChecks NOTIFY
            automaticChecksChanged)

public:
    struct Source
    {
        QUrl feed;
        QByteArray publicKey;
    };

    struct Options
    {
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
        QString currentVersion; // the running version; the application's when empty
        std::chrono::milliseconds dueInterval = std::chrono::hours(1); // how often "due?" is asked
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(20);
    };

    // What one check found.
    struct Outcome
    {
        enum class Kind { Unavailable, Newer, UpToDate, Failed };
        Kind kind = Kind::Unavailable;
        QVersionNumber version; // the feed's, for Newer and UpToDate
        QUrl page; // its download page, likewise
        QString problem; // one line, for Failed
    };

    // The feed and key Info.json names; nothing when either is missing, not a
    // string, empty, or (the key) not a 32-byte base64 key.
    static std::optional<Source> configuredSource();

    // network: the program's, which the feed is read through; source:
    // nothing makes an updater without any update function; preferences: the
    // automatic checks option and the checks' bookkeeping, kept by the caller
    // for the updater's life.
    AppUpdater(Network *network, std::optional<Source> source, AppPreferences *preferences,
        std::unique_ptr<Notifier> notifier, std::unique_ptr<UrlOpener> opener, Options options,
        QObject *parent = nullptr);
    ~AppUpdater() override;

    bool isAvailable() const { return m_source.has_value(); }
    // The stored option; false when not available.
    bool automaticChecks() const;
    // Ignored when not available. A failure to save it is reported by
    // saveFailed and the option stays as it was.
    void setAutomaticChecks(bool on);

    // Reads the feed now and says what it found in a notification, whatever
    // that is. Does nothing when not available.
    Q_INVOKABLE void checkNow();

    // One check. A user's check always notifies; a scheduled one only of a
    // newer release it has not announced before.
    static QCoro::Task<Outcome> check(QPointer<AppUpdater> updater, bool userInitiated);

Q_SIGNALS:
    void automaticChecksChanged();
    // The option could not be saved (one line saying why).
    void saveFailed(const QString &message);
    // A check has finished (for views and tests).
    void checked(const Tallyglass::AppUpdater::Outcome &outcome);

private:
    void checkIfDue();
    bool isDue() const;
    QVersionNumber currentVersion() const;
    void announce(const Outcome &outcome, bool userInitiated);

    QPointer<Network> m_network;
    std::optional<Source> m_source;
    AppPreferences *m_preferences;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<UrlOpener> m_opener;
    Options m_options;
    QTimer m_due;
    bool m_checking = false;
    // The check under way's, cancelled when the updater goes.
    std::shared_ptr<Cancellation> m_check;
};

} // namespace Tallyglass
