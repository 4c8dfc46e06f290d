#include "SharedStore.h"

#include "Resources.h"
#include "SnapshotSignal.h"

namespace Tallyglass::SharedStore {

namespace {
const auto lastSnapshotKey = QStringLiteral("lastSnapshot");
}

QString appGroup()
{
    return Resources::infoString(QStringLiteral("CFUAppGroup"));
}

SettingsSuite defaults()
{
    return SettingsSuite::forGroup(appGroup());
}

QString snapshotChangedName()
{
    return appGroup() + QStringLiteral(".snapshotChanged");
}

std::optional<UsageSnapshot> loadSnapshot()
{
    const auto data = defaults().data(lastSnapshotKey);
    if (!data)
        return std::nullopt;
    return UsageSnapshot::fromJsonBytes(*data);
}

QCoro::Task<std::optional<StoreError>> saveSnapshot(UsageSnapshot snapshot)
{
    auto suite = defaults();
    auto value = SettingsSuite::encodeData(snapshot.toJsonBytes());
    auto error
        = co_await SettingsSuite::writeValue(std::move(suite), lastSnapshotKey, std::move(value));
    // Posted even when the write failed: the other side re-reads either way.
    auto name = snapshotChangedName();
    co_await SnapshotSignal::post(std::move(name));
    co_return error;
}

QUrl dashboardURL(const QString &accountID)
{
    auto url = Resources::dashboardBaseURL();
    if (url.isEmpty())
        return url;
    auto path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (accountID.isEmpty())
        url.setPath(path + QLatin1Char('/'));
    else
        url.setPath(path + QLatin1Char('/') + accountID + QStringLiteral("/workers-and-pages"));
    return url;
}

} // namespace Tallyglass::SharedStore
