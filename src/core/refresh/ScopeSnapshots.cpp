#include "ScopeSnapshots.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Tallyglass::ScopeSnapshots {

namespace {

// {"snapshots": [{"scope": "...", "snapshot": {stored form}}, ...]}, the
// latest first.
const auto listKey = QStringLiteral("snapshots");
const auto scopeKey = QStringLiteral("scope");
const auto snapshotKey = QStringLiteral("snapshot");

} // namespace

std::optional<UsageSnapshot> load(const SettingsSuite &suite, const QString &scope)
{
    const auto entries = suite.value(listKey).toArray();
    for (const auto &entry : entries) {
        const auto object = entry.toObject();
        if (object.value(scopeKey).toString() != scope)
            continue;
        auto snapshot = UsageSnapshot::fromJson(object.value(snapshotKey));
        if (snapshot && snapshot->source == scope)
            return snapshot;
        return std::nullopt;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<StoreError>> save(SettingsSuite suite, UsageSnapshot snapshot)
{
    const QJsonObject entry { { scopeKey, snapshot.source.value_or(QString()) },
        { snapshotKey, snapshot.toJson() } };
    SettingsSuite::Change change = [entry](QJsonObject &document) {
        QJsonArray kept { entry };
        for (const auto &old : document.value(listKey).toArray()) {
            if (kept.size() >= keptScopes)
                break;
            if (old.toObject().value(scopeKey) != entry.value(scopeKey))
                kept.append(old);
        }
        document.insert(listKey, kept);
    };
    auto error = co_await SettingsSuite::write(std::move(suite), std::move(change));
    co_return error;
}

} // namespace Tallyglass::ScopeSnapshots
