/*
 * Carries out a press of the widget's refresh button: it refreshes the usage data and, if that
 * really fetched, adds one to the count in the shared settings. UsageProvider reads that count
 * into the entries it makes from stored or refreshed data.
 */
#include "RefreshUsageIntent.h"

#include "SettingsSuite.h"
#include "SharedStore.h"
#include "UsageRefresher.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace Tallyglass {

QString RefreshUsageIntent::title()
{
    return QCoreApplication::translate("RefreshUsageIntent", "Refresh Tallyglass");
}

QCoro::Task<> RefreshUsageIntent::perform(QPointer<Network> network, Storage storage, Clock clock)
{
    UsageRefresher::Options options;
    options.network = std::move(network);
    options.clock = std::move(clock);
    // The minimum age is 0, where UsageProvider passes 840 seconds, so a recent snapshot does not
    // take the place of a fetch.
    const auto result = co_await UsageRefresher::refresh(storage, 0, options);
    if (!result.fetched)
        co_return;
    // Read, add and write under the suite's lock, so that two presses
    // finishing together both count.
    const auto failure
        = co_await SettingsSuite::write(std::move(storage.shared), [](QJsonObject &values) {
              const auto key = SharedStore::widgetRefreshCountKey();
              // An absent or non-numeric count is taken as 0, so the first refresh stores 1.
              values.insert(key, values.value(key).toInt(0) + 1);
          });
    if (failure)
        qWarning("The widget's refresh count was not saved: %s", qPrintable(failure->message()));
}

} // namespace Tallyglass
