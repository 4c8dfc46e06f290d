#include "UsageAlerts.h"

#include "AlertNotes.h"
#include "Catalog.h"
#include "Formatting.h"
#include "JsonFields.h"
#include "ReferenceDate.h"
#include "SharedStore.h"
#include "UtcCalendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace Tallyglass {

namespace {

constexpr double minimumSpacing = 300; // seconds between two readings of one scope
constexpr double historyKept = 90000; // seconds before the newest reading
constexpr double longestStep = 7200; // seconds between the last two readings
constexpr double shortestBaseline = 21600; // seconds of baseline pairs
constexpr double spikeFactor = 10;
constexpr int hotEvaluationsNeeded = 2;
constexpr double spikeQuietTime = 21600; // seconds per metric after a spike note
constexpr double freePeriodHours = 24;
constexpr double sentExpiry = 3456000; // 40 days

using Reading = UsageAlerts::Reading;

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

bool sameUtcMonth(const QDateTime &a, const QDateTime &b)
{
    const auto first = UtcCalendar::date(a);
    const auto second = UtcCalendar::date(b);
    return first.year() == second.year() && first.month() == second.month();
}

// Each value's month-to-date reading; the first value of an id counts.
QMap<QString, double> monthMap(const UsageSnapshot &snapshot)
{
    QMap<QString, double> month;
    for (const auto &value : snapshot.values) {
        if (value.month && !month.contains(value.id))
            month.insert(value.id, *value.month);
    }
    return month;
}

const MetricValue *firstValue(const UsageSnapshot &snapshot, const QString &id)
{
    for (const auto &value : snapshot.values) {
        if (value.id == id)
            return &value;
    }
    return nullptr;
}

// Two neighbouring readings of the same UTC month.
struct ReadingPair
{
    const Reading *older;
    const Reading *newer;

    double span() const { return secondsBetween(older->at, newer->at); }
};

// The growth of a metric over the baseline pairs: a reading missing the id
// adds nothing, and neither does a shrinking value.
double baselineGrowth(const QList<ReadingPair> &baseline, const QString &id)
{
    double growth = 0;
    for (const auto &pair : baseline) {
        const double newer = pair.newer->month.value(id, 0.0);
        const double older = pair.older->month.value(id, newer);
        growth += std::max(newer - older, 0.0);
    }
    return growth;
}

struct Period
{
    double hours;
    QDateTime end;
};

// The billing cycle on the paid plan, the UTC day on the free plan.
Period periodOf(const UsageSnapshot &snapshot)
{
    if (snapshot.plan == Plan::Paid) {
        const auto cycle = snapshot.cycle();
        return { cycle.days() * 24.0, cycle.end };
    }
    return { freePeriodHours, nextReset(snapshot.fetchedAt) };
}

QList<Reading> decodeReadings(const std::optional<QByteArray> &data)
{
    if (!data)
        return {};
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QList<Reading> readings;
    for (const auto &json : document.array()) {
        auto reading = Reading::fromJson(json);
        if (!reading)
            return {};
        readings.append(std::move(*reading));
    }
    return readings;
}

// Nothing when a number cannot be written as JSON.
std::optional<QByteArray> encodeReadings(const QList<Reading> &readings)
{
    QJsonArray array;
    for (const auto &reading : readings) {
        if (!reading.at.isValid())
            return std::nullopt;
        for (const double value : reading.month) {
            if (!std::isfinite(value))
                return std::nullopt;
        }
        array.append(reading.toJson());
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

QJsonObject UsageAlerts::Reading::toJson() const
{
    QJsonObject monthJson;
    for (auto it = month.cbegin(); it != month.cend(); ++it)
        monthJson.insert(it.key(), it.value());
    QJsonObject json { { QStringLiteral("at"), toReferenceSeconds(at) },
        { QStringLiteral("month"), monthJson } };
    JsonFields::insertIfPresent(json, QStringLiteral("source"), source);
    return json;
}

std::optional<UsageAlerts::Reading> UsageAlerts::Reading::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto object = json.toObject();
    Reading reading;
    double seconds = 0;
    if (!JsonFields::requiredNumber(object, QStringLiteral("at"), seconds))
        return std::nullopt;
    reading.at = fromReferenceSeconds(seconds);
    if (!reading.at.isValid()
        || !JsonFields::optionalString(object, QStringLiteral("source"), reading.source))
        return std::nullopt;
    const auto monthJson = object.value(QStringLiteral("month"));
    if (!monthJson.isObject())
        return std::nullopt;
    const auto monthObject = monthJson.toObject();
    for (auto it = monthObject.begin(); it != monthObject.end(); ++it) {
        if (!it->isDouble())
            return std::nullopt;
        reading.month.insert(it.key(), it->toDouble());
    }
    return reading;
}

UsageAlerts::UsageAlerts(SettingsSuite preferences, std::unique_ptr<Notifier> notifier,
    std::unique_ptr<UrlOpener> opener, Clock clock, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_notifier(std::move(notifier))
    , m_opener(std::move(opener))
    , m_clock(std::move(clock))
    , m_readings(decodeReadings(m_preferences.data(AlertPreferences::readingsKey)))
{
    connect(m_notifier.get(), &Notifier::clicked, this, &UsageAlerts::openClicked);
}

UsageAlerts::~UsageAlerts() = default;

void UsageAlerts::evaluate(const UsageSnapshot &snapshot, const QString &accountID)
{
    const auto preferences = AlertPreferences::read(m_preferences);
    const auto spikes = recordReading(snapshot, preferences);
    if (!preferences.alertsEnabled)
        return;
    if (!m_askedPermission) {
        m_askedPermission = true;
        requestPermission();
    }
    auto notes = AlertNotes::thresholdNotes(snapshot, preferences.alertThreshold);
    notes += spikes;
    if (const auto budget = AlertNotes::budgetNote(snapshot, preferences.chargeBudgetUSD))
        notes.append(*budget);
    if (const auto pace = AlertNotes::paceNote(snapshot, preferences.chargeBudgetUSD))
        notes.append(*pace);
    for (const auto &note : std::as_const(notes)) {
        if (!note.once || markSent(note.id))
            post(note, accountID);
    }
}

QList<UsageAlerts::Note> UsageAlerts::recordReading(const UsageSnapshot &snapshot)
{
    return recordReading(snapshot, AlertPreferences::read(m_preferences));
}

QList<UsageAlerts::Note> UsageAlerts::recordReading(
    const UsageSnapshot &snapshot, const AlertPreferences &preferences)
{
    const auto at = snapshot.fetchedAt;
    if (!m_readings.isEmpty()) {
        const auto &newest = m_readings.last();
        const bool sameScope = newest.source == snapshot.source;
        // Also drops a snapshot older than the newest reading.
        if (sameScope && secondsBetween(newest.at, at) < minimumSpacing)
            return {};
        if (!sameScope)
            m_readings.clear();
    }
    m_readings.append(Reading { at, snapshot.source, monthMap(snapshot) });
    m_readings.removeIf(
        [&at](const Reading &reading) { return secondsBetween(reading.at, at) > historyKept; });
    storeReadings();
    return spikeNotes(snapshot, preferences);
}

QList<UsageAlerts::Note> UsageAlerts::spikeNotes(
    const UsageSnapshot &snapshot, const AlertPreferences &preferences)
{
    const auto at = snapshot.fetchedAt;
    // Month-to-date values restart with each month: pairs across it say nothing.
    QList<ReadingPair> pairs;
    for (qsizetype i = 1; i < m_readings.size(); ++i) {
        if (sameUtcMonth(m_readings[i - 1].at, m_readings[i].at))
            pairs.append(ReadingPair { &m_readings[i - 1], &m_readings[i] });
    }
    if (pairs.isEmpty() || pairs.last().newer->at != at || pairs.last().span() > longestStep) {
        m_hotReadings.clear();
        return {};
    }
    const auto last = pairs.last();
    const double step = last.span();
    if (pairs.size() <= 2)
        return {};
    // The step before the last stays out of the baseline, so a spike that
    // already ran one step does not raise its own yardstick.
    const auto baseline = pairs.first(pairs.size() - 2);
    double baselineSeconds = 0;
    for (const auto &pair : baseline)
        baselineSeconds += pair.span();
    if (baselineSeconds < shortestBaseline)
        return {};

    const auto period = periodOf(snapshot);
    QList<Note> notes;
    for (const auto &row : catalog()) {
        if (isStoredAmount(row))
            continue;
        const auto *value = firstValue(snapshot, row.id);
        const auto older = last.older->month.constFind(row.id);
        const auto newer = last.newer->month.constFind(row.id);
        if (!value || !value->limit || *value->limit <= 0 || older == last.older->month.cend()
            || newer == last.newer->month.cend() || *newer <= *older) {
            m_hotReadings.insert(row.id, 0);
            continue;
        }
        const double recent = (*newer - *older) / step * 3600;
        const double baseRate = baselineGrowth(baseline, row.id) / baselineSeconds * 3600;
        if (recent < spikeFactor * baseRate || recent < *value->limit / period.hours) {
            m_hotReadings.insert(row.id, 0);
            continue;
        }
        if (++m_hotReadings[row.id] < hotEvaluationsNeeded)
            continue;
        if (!preferences.alertsEnabled || !preferences.spikeAlerts)
            continue;
        const auto lastSpike = m_lastSpike.constFind(row.id);
        if (lastSpike != m_lastSpike.cend() && secondsBetween(*lastSpike, at) <= spikeQuietTime)
            continue;
        m_lastSpike.insert(row.id, at);
        notes.append(
            AlertNotes::spikeNote(*value, snapshot.plan, at, recent, baseRate, period.end));
    }
    return notes;
}

void UsageAlerts::storeReadings()
{
    if (const auto data = encodeReadings(m_readings))
        m_preferences.setData(AlertPreferences::readingsKey, *data);
    else
        m_preferences.remove(AlertPreferences::readingsKey);
}

void UsageAlerts::requestPermission()
{
    m_notifier->requestPermission();
}

QCoro::Task<NotificationAuthorization> UsageAlerts::authorizationStatus()
{
    return m_notifier->authorizationStatus();
}

bool UsageAlerts::markSent(const QString &id)
{
    const double now = toReferenceSeconds(m_clock());
    const auto stored = m_preferences.value(AlertPreferences::sentKey).toObject();
    QJsonObject sent;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it->isDouble() && now - it->toDouble() <= sentExpiry)
            sent.insert(it.key(), *it);
    }
    if (sent.contains(id))
        return false;
    sent.insert(id, now);
    m_preferences.setValue(AlertPreferences::sentKey, sent);
    return true;
}

void UsageAlerts::post(const Note &note, const QString &accountID)
{
    m_notifier->post(note.id, note.title, note.body, SharedStore::dashboardURL(accountID));
}

void UsageAlerts::openClicked(const QUrl &url)
{
    if (UrlOpener::isWebURL(url))
        m_opener->open(url);
}

} // namespace Tallyglass
