#include "RefreshLease.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <algorithm>

namespace Tallyglass {

namespace {

// {"<scope>": {"mark": ms, "problem": "..."}} in the state suite.
const auto outcomesKey = QStringLiteral("refreshOutcomes");
const auto markKey = QStringLiteral("mark");
const auto problemKey = QStringLiteral("problem");
constexpr int keptOutcomes = 16;
constexpr std::chrono::milliseconds retry { 50 };

void dropOldest(QJsonObject &outcomes)
{
    while (outcomes.size() > keptOutcomes) {
        auto oldest = outcomes.begin();
        for (auto it = outcomes.begin(); it != outcomes.end(); ++it) {
            if (it.value().toObject().value(markKey).toDouble()
                < oldest.value().toObject().value(markKey).toDouble())
                oldest = it;
        }
        outcomes.erase(oldest);
    }
}

} // namespace

QString RefreshLease::pathFor(const Storage &storage, const QString &scope)
{
    return QDir(storage.folder)
        .filePath(SettingsSuite::safeFileName(storage.group) + QStringLiteral(".refresh-")
            + SettingsSuite::safeFileName(scope) + QStringLiteral(".lock"));
}

QCoro::Task<std::unique_ptr<RefreshLease>> RefreshLease::take(
    Storage storage, QString scope, std::chrono::milliseconds wait, std::function<bool()> cancelled)
{
    std::unique_ptr<RefreshLease> lease(new RefreshLease);
    if (!storage.ensureFolder())
        co_return lease;
    lease->m_lock = std::make_shared<FileLock>(pathFor(storage, scope));
    if (lease->m_lock->tryAcquire()) {
        lease->m_held = true;
        co_return lease;
    }
    lease->m_waited = true;
    lease->m_held
        = co_await FileLock::acquireLater(lease->m_lock, wait, retry, std::move(cancelled));
    co_return lease;
}

RefreshLease::Outcome RefreshLease::lastOutcome(const SettingsSuite &suite, const QString &scope)
{
    const auto noted = suite.value(outcomesKey).toObject().value(scope).toObject();
    Outcome outcome;
    outcome.mark = qint64(noted.value(markKey).toDouble());
    if (noted.value(problemKey).isString())
        outcome.problem = noted.value(problemKey).toString();
    return outcome;
}

QCoro::Task<> RefreshLease::noteOutcome(
    SettingsSuite suite, QString scope, std::optional<QString> problem)
{
    SettingsSuite::Change change = [scope, problem](QJsonObject &document) {
        auto outcomes = document.value(outcomesKey).toObject();
        const auto previous = qint64(outcomes.value(scope).toObject().value(markKey).toDouble());
        QJsonObject noted { { markKey,
            double(std::max(QDateTime::currentMSecsSinceEpoch(), previous + 1)) } };
        if (problem)
            noted.insert(problemKey, *problem);
        outcomes.insert(scope, noted);
        dropOldest(outcomes);
        document.insert(outcomesKey, outcomes);
    };
    co_await SettingsSuite::write(std::move(suite), std::move(change));
}

} // namespace Tallyglass
