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

void saveSnapshot(const UsageSnapshot &snapshot)
{
    defaults().setData(lastSnapshotKey, snapshot.toJsonBytes());
    // Posted even when the write failed: the other side re-reads either way.
    SnapshotSignal::post(snapshotChangedName());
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
