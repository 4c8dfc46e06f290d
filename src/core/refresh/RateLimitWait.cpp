#include "RateLimitWait.h"

#include "ClientError.h"

#include <QJsonObject>
#include <cmath>

namespace Tallyglass::RateLimitWait {

namespace {

std::optional<QDateTime> endOf(const QJsonValue &value)
{
    const auto end = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!end.isValid())
        return std::nullopt;
    return end;
}

} // namespace

QString key()
{
    return QStringLiteral("rateLimitedUntil");
}

std::optional<int> secondsLeft(
    const SettingsSuite &suite, const QString &accountID, const QDateTime &now)
{
    const auto end = endOf(suite.value(key()).toObject().value(accountID));
    if (!end)
        return std::nullopt;
    const double left = double(now.msecsTo(*end)) / 1000.0;
    if (left <= 0 || left > ClientError::maxRateLimitWait)
        return std::nullopt;
    return std::max(1, int(std::ceil(left)));
}

QCoro::Task<std::optional<StoreError>> start(
    SettingsSuite suite, QString accountID, QDateTime now, int seconds)
{
    const auto end = now.toUTC().addSecs(seconds).toString(Qt::ISODate);
    SettingsSuite::Change change = [accountID, now, end](QJsonObject &document) {
        auto waits = document.value(key()).toObject();
        for (auto it = waits.begin(); it != waits.end();) {
            const auto itsEnd = endOf(it.value());
            it = !itsEnd || *itsEnd <= now ? waits.erase(it) : std::next(it);
        }
        waits.insert(accountID, end);
        document.insert(key(), waits);
    };
    auto error = co_await SettingsSuite::write(std::move(suite), std::move(change));
    co_return error;
}

} // namespace Tallyglass::RateLimitWait
