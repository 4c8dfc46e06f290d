#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

namespace Tallyglass {

// What the desktop's secret store said to one request, or that it said
// nothing within our time-out.
struct KeyringReply
{
    bool answered = false; // false: no answer within the time-out
    int error = 0; // a QKeychain::Error; 0 is success
    QString message; // the store's own description of a failure
    QByteArray data; // the secret, for reads that succeeded
};

// What puts a secret back when a write or delete that was reported as failed
// (no answer in time) is carried out after all: the earlier text, or nothing
// to delete the item. Without one, a late write or delete stays.
struct KeyringUndo
{
    bool wanted = false;
    std::optional<QString> earlier;

    static KeyringUndo restore(QString text) { return { true, std::move(text) }; }
    static KeyringUndo erase() { return { true, std::nullopt }; }
};

// The secret-store requests of the token store, each with a time-out of its
// own: QtKeychain jobs have none. A request still waits while the Secret
// Service answers the bus (it is then showing an unlock prompt, and a person
// may be typing), up to promptPatience; one that does not answer the bus
// within the time-out has failed.
//
// A job is never deleted before it finishes (its backend keeps a pointer to
// it): one that outlives its time-out is left to finish and delete itself, and
// until then it counts as stalled; when it then succeeds, its undo runs. Jobs
// are children of the application object, so none outlives it. Run on the
// main thread of a QCoreApplication.
namespace KeyringJobs {

constexpr std::chrono::milliseconds promptPatience = std::chrono::minutes(3);

QCoro::Task<KeyringReply> read(QString service, QString key, std::chrono::milliseconds timeout);
QCoro::Task<KeyringReply> write(QString service, QString key, QString text,
    std::chrono::milliseconds timeout, KeyringUndo undo = {});
QCoro::Task<KeyringReply> remove(
    QString service, QString key, std::chrono::milliseconds timeout, KeyringUndo undo = {});

// Jobs that outlived their time-out and still wait for the store. QtKeychain
// runs one job at a time, so while one is stalled every later one would wait.
int stalledJobs();

// libsecret keeps one connection to the Secret Service per process, with a
// session opened on the daemon that answered first. When another daemon takes
// over org.freedesktop.secrets (the keyring restarted), that session is gone
// and every later request would fail ("The session wrapping the secret does
// not exist"). Run before each request: drops the kept connection when the
// owner of the name changed since the last call.
QCoro::Task<> forgetReplacedService(std::chrono::milliseconds timeout);

// Whether the Secret Service holds a locked item for key under service. A
// locked collection whose unlock prompt was dismissed reads as "not found";
// this tells that apart from a missing item. False when the service does not
// answer within the time-out or is not on the session bus.
QCoro::Task<bool> lockedItemExists(QString service, QString key, std::chrono::milliseconds timeout);

// Whether a Secret Service can be reached: the session bus is there and
// org.freedesktop.secrets has an owner or can be started on it. Asked after a
// failed request, to tell a missing store from one that refused. Asks the bus
// daemon (never the store itself) without blocking, for at most twice timeout.
QCoro::Task<bool> serviceReachable(std::chrono::milliseconds timeout);

} // namespace KeyringJobs

} // namespace Tallyglass
