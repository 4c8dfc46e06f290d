#include "SharedStore.h"

#include "Resources.h"

namespace Tallyglass::SharedStore {

QString appGroup()
{
    return Resources::infoString(QStringLiteral("CFUAppGroup"));
}

QString snapshotChangedName()
{
    return appGroup() + QStringLiteral(".snapshotChanged");
}

QString snapshotKey()
{
    return QStringLiteral("lastSnapshot");
}

QString widgetRefreshCountKey()
{
    return QStringLiteral("widgetRefreshCount");
}

std::optional<UsageSnapshot> loadSnapshot(const SettingsSuite &shared)
{
    const auto data = shared.data(snapshotKey());
    if (!data)
        return std::nullopt;
    return UsageSnapshot::fromJsonBytes(*data);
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
