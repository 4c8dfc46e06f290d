#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace Tallyglass::Test {

class FakeCloudflare;

// Renders the settings window (not connected, each plan, a Worker filter, a
// failure message, alerts without a notification server) and the welcome
// window at each step. Each scene gets its own folder under root. With
// names, only those scenes, their files' names starting with prefix. With
// check, fails on a text cut, outside its window or over another (see
// textFaults).
bool captureWindows(FakeCloudflare &fake, const QString &root, const QDir &out, bool check,
    const QStringList &names = {}, const QString &prefix = {});

} // namespace Tallyglass::Test
