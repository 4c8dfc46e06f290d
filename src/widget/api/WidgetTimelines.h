#pragma once

#include <QDBusConnection>

namespace Tallyglass::WidgetTimelines {

// Asks every widget host on the session bus to reload all Tallyglass widget
// timelines. Does nothing without a bus or without a host listening.
void reloadAll(QDBusConnection bus = QDBusConnection::sessionBus());

} // namespace Tallyglass::WidgetTimelines
