#include "WidgetTimelines.h"

#include <QDBusMessage>

namespace Tallyglass::WidgetTimelines {

void reloadAll(QDBusConnection bus)
{
    if (!bus.isConnected())
        return;
    bus.send(QDBusMessage::createSignal(QStringLiteral("/dev/tallyglass"),
        QStringLiteral("dev.tallyglass.Signals"), QStringLiteral("ReloadAllTimelines")));
}

} // namespace Tallyglass::WidgetTimelines
