#include "KeyringJobs.h"

#include <QCoreApplication>
#include <QCoroDBusPendingCall>
#include <QCoroTimer>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <qt6keychain/keychain.h>

namespace Tallyglass::KeyringJobs {

namespace {

int stalledCount = 0;
// The unique bus name of the Secret Service seen by the last request.
QString knownServiceOwner;

const auto secretsName = QStringLiteral("org.freedesktop.secrets");

// secret_service_disconnect(): libsecret drops its kept connection; the next
// request opens a new one. libsecret is the library QtKeychain loads.
void disconnectLibsecret()
{
    QLibrary libsecret(QStringLiteral("secret-1"), 0);
    using Disconnect = void (*)();
    if (auto disconnect
        = reinterpret_cast<Disconnect>(libsecret.resolve("secret_service_disconnect")))
        disconnect();
}

template<typename Job> Job *newJob(const QString &service, const QString &key)
{
    auto job = new Job(service, QCoreApplication::instance());
    job->setAutoDelete(true);
    job->setKey(key);
    return job;
}

// Whether the Secret Service answers a ping within timeout: alive, so a
// request it has not answered waits on something (an unlock prompt).
QCoro::Task<bool> serviceAnswers(std::chrono::milliseconds timeout)
{
    const auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    const auto ping
        = QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    const QDBusPendingCall call = bus.asyncCall(ping, int(timeout.count()));
    const QDBusMessage answer = co_await call;
    co_return answer.type() == QDBusMessage::ReplyMessage;
}

// Puts the secret back as undo says, without waiting for the answer.
void startUndo(const QString &service, const QString &key, const KeyringUndo &undo)
{
    if (undo.earlier) {
        auto job = newJob<QKeychain::WritePasswordJob>(service, key);
        job->setTextData(*undo.earlier);
        job->start();
    } else {
        newJob<QKeychain::DeletePasswordJob>(service, key)->start();
    }
}

// Starts the job and waits for it: at most timeout, or longer while the
// service answers the bus, up to promptPatience.
QCoro::Task<KeyringReply> run(
    QKeychain::Job *job, std::chrono::milliseconds timeout, KeyringUndo undo = {})
{
    auto reply = std::make_shared<KeyringReply>();
    // Fires at the end of each wait, or at once when the job finishes first.
    QTimer settled;
    settled.setSingleShot(true);
    QTimer *settledTimer = &settled;
    // The connection ends with the timer, so a late answer finds no receiver.
    QObject::connect(
        job, &QKeychain::Job::finished, &settled, [reply, settledTimer](QKeychain::Job *finished) {
            reply->answered = true;
            reply->error = finished->error();
            reply->message = finished->errorString();
            if (auto read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                reply->data = read->binaryData();
            settledTimer->start(0);
        });
    const QDeadlineTimer patience(promptPatience);
    const auto pingTimeout = std::min(timeout, std::chrono::milliseconds(1000));
    settled.start(timeout);
    job->start();
    co_await settled;
    while (!reply->answered && !patience.hasExpired()) {
        const bool alive = co_await serviceAnswers(pingTimeout);
        if (!alive || reply->answered)
            break;
        settled.start(timeout);
        co_await settled;
    }
    if (!reply->answered) {
        ++stalledCount;
        const auto service = job->service();
        const auto key = job->key();
        QObject::connect(
            job, &QKeychain::Job::finished, job, [service, key, undo](QKeychain::Job *finished) {
                --stalledCount;
                if (undo.wanted && finished->error() == QKeychain::NoError)
                    startUndo(service, key, undo);
            });
    }
    co_return *reply;
}

// One call to the bus daemon itself, waiting at most timeout for its answer.
QCoro::Task<QDBusMessage> askBus(QDBusMessage question, std::chrono::milliseconds timeout)
{
    const auto bus = QDBusConnection::sessionBus();
    const QDBusPendingCall call = bus.asyncCall(question, int(timeout.count()));
    const QDBusMessage answer = co_await call;
    co_return answer;
}

QDBusMessage busQuestion(const QString &member)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), member);
}

bool firstArgumentIsTrue(const QDBusMessage &answer)
{
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
        && answer.arguments().constFirst().toBool();
}

} // namespace

QCoro::Task<KeyringReply> read(QString service, QString key, std::chrono::milliseconds timeout)
{
    co_return co_await run(newJob<QKeychain::ReadPasswordJob>(service, key), timeout);
}

QCoro::Task<KeyringReply> write(
    QString service, QString key, QString text, std::chrono::milliseconds timeout, KeyringUndo undo)
{
    auto job = newJob<QKeychain::WritePasswordJob>(service, key);
    job->setTextData(text);
    co_return co_await run(job, timeout, std::move(undo));
}

QCoro::Task<KeyringReply> remove(
    QString service, QString key, std::chrono::milliseconds timeout, KeyringUndo undo)
{
    co_return co_await run(
        newJob<QKeychain::DeletePasswordJob>(service, key), timeout, std::move(undo));
}

int stalledJobs()
{
    return stalledCount;
}

QCoro::Task<> forgetReplacedService(std::chrono::milliseconds timeout)
{
    const auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return;
    auto message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetNameOwner"));
    message << secretsName;
    const QDBusPendingCall call = bus.asyncCall(message, int(timeout.count()));
    const QDBusMessage answer = co_await call;
    const auto owner = answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
        ? answer.arguments().constFirst().toString()
        : QString();
    if (owner != knownServiceOwner && !knownServiceOwner.isEmpty())
        disconnectLibsecret();
    knownServiceOwner = owner;
}

// The questions are named locals: GCC 12 leaks the frame of a coroutine
// awaited with temporaries in its arguments when it finishes without
// suspending.
QCoro::Task<bool> serviceReachable(std::chrono::milliseconds timeout)
{
    if (!QDBusConnection::sessionBus().isConnected())
        co_return false;
    auto ownerQuestion = busQuestion(QStringLiteral("NameHasOwner"));
    ownerQuestion << secretsName;
    const QDBusMessage owned = co_await askBus(std::move(ownerQuestion), timeout);
    if (firstArgumentIsTrue(owned))
        co_return true;
    auto listQuestion = busQuestion(QStringLiteral("ListActivatableNames"));
    const QDBusMessage activatable = co_await askBus(std::move(listQuestion), timeout);
    co_return activatable.type() == QDBusMessage::ReplyMessage && !activatable.arguments().isEmpty()
        && activatable.arguments().constFirst().toStringList().contains(secretsName);
}

QCoro::Task<bool> lockedItemExists(QString service, QString key, std::chrono::milliseconds timeout)
{
    const auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    // QtKeychain's items carry these attributes (the Secret Service schema
    // "org.qt.keychain").
    qDBusRegisterMetaType<QMap<QString, QString>>();
    const QMap<QString, QString> attributes { { QStringLiteral("user"), key },
        { QStringLiteral("server"), service } };
    auto message
        = QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    message << QVariant::fromValue(attributes);
    const QDBusPendingCall call = bus.asyncCall(message, int(timeout.count()));
    const QDBusMessage answer = co_await call;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 2)
        co_return false;
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(answer.arguments().at(1));
    co_return !locked.isEmpty();
}

} // namespace Tallyglass::KeyringJobs
