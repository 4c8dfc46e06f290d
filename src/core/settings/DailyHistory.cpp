#include "DailyHistory.h"

#include "ReferenceDate.h"
#include "UtcCalendar.h"

#include <QJsonArray>
#include <algorithm>
#include <memory>
#include <utility>

namespace Tallyglass::DailyHistory {

namespace {

QString updatedKey()
{
    return QStringLiteral("updatedAt");
}

QString metricsKey()
{
    return QStringLiteral("metrics");
}

// The stored days of one row with the fetched ones laid over [first, last].
QJsonObject mergedDays(
    QJsonObject days, const MetricValue &value, const QDate &first, const QDate &last)
{
    if (value.month) {
        for (auto it = days.begin(); it != days.end();) {
            const auto date = QDate::fromString(it.key(), Qt::ISODate);
            it = date >= first && date <= last ? days.erase(it) : std::next(it);
        }
        for (const auto &figure : value.daily) {
            if (figure.date >= first && figure.date <= last)
                days.insert(figure.date.toString(Qt::ISODate), figure.value);
        }
    }
    const auto oldest = last.addDays(1 - keptDays);
    for (auto it = days.begin(); it != days.end();) {
        const auto date = QDate::fromString(it.key(), Qt::ISODate);
        const bool kept = date.isValid() && date >= oldest && date <= last && it.value().isDouble();
        it = kept ? std::next(it) : days.erase(it);
    }
    return days;
}

double updatedAt(const QJsonValue &scope)
{
    return scope.toObject().value(updatedKey()).toDouble();
}

void dropOldestScopes(QJsonObject &history)
{
    while (history.size() > keptScopes) {
        auto oldest = history.begin();
        for (auto it = history.begin(); it != history.end(); ++it) {
            if (updatedAt(it.value()) < updatedAt(oldest.value()))
                oldest = it;
        }
        history.erase(oldest);
    }
}

} // namespace

QString scopeOf(const UsageSnapshot &snapshot)
{
    const auto parts = snapshot.source.value_or(QString()).split(QLatin1Char('|'));
    return parts.value(0) + QLatin1Char('|') + parts.value(1);
}

void merge(QJsonObject &history, const UsageSnapshot &snapshot)
{
    const auto scope = scopeOf(snapshot);
    const auto last = UtcCalendar::date(snapshot.fetchedAt);
    const auto first = std::min(UtcCalendar::date(snapshot.cycle().start), last);
    auto stored = history.value(scope).toObject();
    auto metrics = stored.value(metricsKey()).toObject();
    for (const auto &value : snapshot.values) {
        const auto days = mergedDays(metrics.value(value.id).toObject(), value, first, last);
        if (days.isEmpty())
            metrics.remove(value.id);
        else
            metrics.insert(value.id, days);
    }
    stored.insert(metricsKey(), metrics);
    stored.insert(updatedKey(), toReferenceSeconds(snapshot.fetchedAt));
    history.insert(scope, stored);
    dropOldestScopes(history);
}

UsageSnapshot withHistory(UsageSnapshot snapshot, const QJsonObject &history)
{
    const auto metrics = history.value(scopeOf(snapshot)).toObject().value(metricsKey()).toObject();
    for (auto &value : snapshot.values) {
        if (const auto days = dailyFromJson(metrics.value(value.id)))
            value.daily = *days;
    }
    return snapshot;
}

QCoro::Task<Recorded> record(SettingsSuite history, UsageSnapshot snapshot)
{
    auto merged = std::make_shared<QJsonObject>();
    // Named before the await: a capturing temporary inside a co_await
    // expression is destroyed twice by GCC 12.
    SettingsSuite::Change change = [snapshot, merged](QJsonObject &history) {
        merge(history, snapshot);
        *merged = history;
    };
    auto error = co_await SettingsSuite::write(std::move(history), std::move(change));
    if (error)
        co_return Recorded { std::move(snapshot), std::move(error) };
    co_return Recorded { withHistory(std::move(snapshot), *merged), std::nullopt };
}

} // namespace Tallyglass::DailyHistory
