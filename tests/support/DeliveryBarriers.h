#pragma once

#include <QDBusConnection>
#include <QString>

namespace Tallyglass::Test {

// Every signal sender sent on the session bus before has reached this
// process's session-bus connection once a marker sent after them has: one
// connection's messages keep their order. The bus holds the marker's match
// rule before the marker is sent, so one from another connection is not
// dropped.
bool busCaughtUp(const QDBusConnection &sender = QDBusConnection::sessionBus());

// A change in a folder is queued on every watch of it at once, and the event
// loop reads all watches that are ready together: once a change made now has
// reached a watcher of the test, every earlier change has reached the
// process's other watchers too.
bool folderCaughtUp(const QString &folder);

} // namespace Tallyglass::Test
