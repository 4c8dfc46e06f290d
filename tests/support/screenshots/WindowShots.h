#pragma once

#include <QDir>
#include <QString>

namespace Tallyglass::Test {

class FakeCloudflare;

// Renders the settings window (not connected, each plan, a Worker filter, a
// failure message, alerts without a notification server) and the welcome
// window at each step. Each scene gets its own folder under root.
bool captureWindows(FakeCloudflare &fake, const QString &root, const QDir &out);

} // namespace Tallyglass::Test
