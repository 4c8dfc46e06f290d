#include "AppUpdater.h"

#include "AppPreferences.h"
#include "Cancellation.h"
#include "DisplayLine.h"
#include "Network.h"
#include "Notifier.h"
#include "Resources.h"
#include "UrlOpener.h"

#include <QCoreApplication>

namespace Tallyglass {

namespace {

// A feed is a few hundred bytes; anything near this is not one.
constexpr qint64 maxFeedBytes = 64 * 1024;
constexpr qint64 checkEverySeconds = 24 * 60 * 60;

AppUpdater::Outcome failed(const QString &problem)
{
    return AppUpdater::Outcome { AppUpdater::Outcome::Kind::Failed, {}, {}, displayLine(problem) };
}

AppUpdater::Outcome outcomeOf(const UpdateFeed::Release &release, const QVersionNumber &current)
{
    const auto kind = QVersionNumber::compare(release.version, current) > 0
        ? AppUpdater::Outcome::Kind::Newer
        : AppUpdater::Outcome::Kind::UpToDate;
    return AppUpdater::Outcome { kind, release.version, release.page, {} };
}

} // namespace

std::optional<AppUpdater::Source> AppUpdater::configuredSource()
{
    const QUrl feed(Resources::infoString(QStringLiteral("UpdateFeedURL")), QUrl::StrictMode);
    const auto key
        = UpdateFeed::publicKey(Resources::infoString(QStringLiteral("UpdatePublicKey")));
    if (feed.isEmpty() || !feed.isValid() || !key)
        return std::nullopt;
    return Source { feed, *key };
}

AppUpdater::AppUpdater(Network *network, std::optional<Source> source, AppPreferences *preferences,
    std::unique_ptr<Notifier> notifier, std::unique_ptr<UrlOpener> opener, Options options,
    QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_source(std::move(source))
    , m_preferences(preferences)
    , m_notifier(std::move(notifier))
    , m_opener(std::move(opener))
    , m_options(std::move(options))
{
    if (!isAvailable())
        return;
    connect(m_notifier.get(), &Notifier::clicked, this, [this](const QUrl &url) {
        if (!url.isEmpty())
            m_opener->open(url);
    });
    m_due.setInterval(m_options.dueInterval);
    connect(&m_due, &QTimer::timeout, this, &AppUpdater::checkIfDue);
    m_due.start();
    QTimer::singleShot(0, this, &AppUpdater::checkIfDue);
}

AppUpdater::~AppUpdater()
{
    if (m_check)
        m_check->cancel();
}

bool AppUpdater::automaticChecks() const
{
    return isAvailable() && m_preferences->automaticUpdateChecks();
}

void AppUpdater::setAutomaticChecks(bool on)
{
    if (!isAvailable() || on == automaticChecks())
        return;
    if (const auto error = m_preferences->setAutomaticUpdateChecks(on)) {
        Q_EMIT saveFailed(error->message());
        // The switch shows the stored option again.
        Q_EMIT automaticChecksChanged();
        return;
    }
    Q_EMIT automaticChecksChanged();
    checkIfDue();
}

void AppUpdater::checkNow()
{
    if (isAvailable()) [[maybe_unused]]
        auto task = check(this, true);
}

QCoro::Task<AppUpdater::Outcome> AppUpdater::check(QPointer<AppUpdater> updater, bool userInitiated)
{
    if (!updater || !updater->isAvailable() || updater->m_checking)
        co_return Outcome {};
    updater->m_checking = true;
    const auto source = *updater->m_source;
    updater->m_check = std::make_shared<Cancellation>();
    const auto answer = co_await Network::fetch(updater->m_network, source.feed, maxFeedBytes,
        updater->m_options.requestTimeout, updater->m_check);
    if (!updater)
        co_return Outcome {};
    updater->m_checking = false;
    updater->m_check.reset();
    Outcome outcome;
    if (!answer) {
        outcome = failed(answer.error().message());
    } else if (answer->status != 200) {
        outcome = failed(tr("The update feed answered HTTP %1.").arg(answer->status));
    } else {
        const auto reading = UpdateFeed::read(answer->body, source.publicKey);
        outcome = reading.release ? outcomeOf(*reading.release, updater->currentVersion())
                                  : failed(reading.problem);
    }
    if (const auto error = updater->m_preferences->setLastUpdateCheck(updater->m_options.clock()))
        qWarning("Couldn't record the update check: %s", qPrintable(error->message()));
    updater->announce(outcome, userInitiated);
    Q_EMIT updater->checked(outcome);
    co_return outcome;
}

void AppUpdater::checkIfDue()
{
    if (automaticChecks() && isDue()) [[maybe_unused]]
        auto task = check(this, false);
}

bool AppUpdater::isDue() const
{
    const auto last = m_preferences->lastUpdateCheck();
    const auto now = m_options.clock();
    // A last check in the future means the clock was set back: check again.
    return !last.isValid() || last > now || last.secsTo(now) >= checkEverySeconds;
}

QVersionNumber AppUpdater::currentVersion() const
{
    const auto text = m_options.currentVersion.isEmpty() ? QCoreApplication::applicationVersion()
                                                         : m_options.currentVersion;
    return QVersionNumber::fromString(text);
}

void AppUpdater::announce(const Outcome &outcome, bool userInitiated)
{
    const auto id = QStringLiteral("update");
    const auto current = currentVersion().toString();
    switch (outcome.kind) {
    case Outcome::Kind::Newer: {
        const auto version = outcome.version.toString();
        if (!userInitiated && m_preferences->announcedUpdateVersion() == version)
            return;
        // Not recorded: the release may be announced once more.
        if (const auto error = m_preferences->setAnnouncedUpdateVersion(version))
            qWarning("Couldn't record the announced release: %s", qPrintable(error->message()));
        m_notifier->post(id, tr("Tallyglass %1 is available").arg(version),
            tr("You have %1. Click to open its download page.").arg(current), outcome.page);
        return;
    }
    case Outcome::Kind::UpToDate:
        if (userInitiated)
            m_notifier->post(id, tr("Tallyglass is up to date"),
                tr("Version %1 is the newest.").arg(current), {});
        return;
    case Outcome::Kind::Failed:
        if (userInitiated)
            m_notifier->post(id, tr("Couldn't check for updates"), outcome.problem, {});
        else
            qWarning("Update check: %s", qPrintable(outcome.problem));
        return;
    case Outcome::Kind::Unavailable:
        return;
    }
}

} // namespace Tallyglass
