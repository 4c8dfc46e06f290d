#pragma once

#include <QString>

namespace Tallyglass::Test {

// Every signal this process sent on the session bus before has arrived once a
// marker sent after them has: one connection's messages keep their order.
bool busCaughtUp();

// A change in a folder is queued on every watch of it at once, and the event
// loop reads all watches that are ready together: once a change made now has
// reached a watcher of the test, every earlier change has reached the
// process's other watchers too.
bool folderCaughtUp(const QString &folder);

} // namespace Tallyglass::Test
