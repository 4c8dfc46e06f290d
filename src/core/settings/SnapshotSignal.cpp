#include "SnapshotSignal.h"

#include "SettingsSuite.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace Tallyglass {

namespace {

const auto busPath = QStringLiteral("/dev/tallyglass");
const auto busInterface = QStringLiteral("dev.tallyglass.Signals");
const auto busMember = QStringLiteral("SnapshotChanged");
constexpr int pingTimeoutMs = 1000;
// Posts closer together than the roads' delays; more are never in flight.
constexpr qsizetype deliveredMemory = 32;

// The post's id as the signal's file content.
void writeStamp(const QString &folder, const QString &path, const QString &id)
{
    if (!SettingsSuite::ensureFolder(folder))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(id.toLatin1());
    file.commit();
}

} // namespace

SnapshotSignal::SnapshotSignal(QString folder, QString name, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_name(std::move(name))
{
    // Watch the folder, not the file: a watch on a file is lost when a post
    // replaces it by rename.
    if (SettingsSuite::ensureFolder(m_folder))
        m_watcher.addPath(m_folder);
    connect(
        &m_watcher, &QFileSystemWatcher::directoryChanged, this, &SnapshotSignal::folderChanged);
    if (const auto current = stamp(); !current.isEmpty())
        m_delivered.append(current);
    QDBusConnection::sessionBus().connect(QString(), busPath, busInterface, busMember, { m_name },
        QString(), this, SLOT(busSignal(QString, QString)));
}

SnapshotSignal::~SnapshotSignal()
{
    QDBusConnection::sessionBus().disconnect(QString(), busPath, busInterface, busMember,
        { m_name }, QString(), this, SLOT(busSignal(QString, QString)));
}

QCoro::Task<> SnapshotSignal::post(QString folder, QString name)
{
    const auto id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The file first: a bus delivery then finds the new stamp.
    writeStamp(folder, filePath(folder, name), id);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return;
    auto message = QDBusMessage::createSignal(busPath, busInterface, busMember);
    message << name << id;
    bus.send(message);
    // send() only queues the signal; a command that exits right after posting
    // would lose it. The bus answers a ping after it has routed everything
    // sent before it on this connection.
    const auto ping = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.Peer"),
        QStringLiteral("Ping"));
    const QDBusPendingCall call = bus.asyncCall(ping, pingTimeoutMs);
    co_await call;
}

QString SnapshotSignal::filePath(const QString &folder, const QString &name)
{
    return folder + QStringLiteral("/signal.") + SettingsSuite::safeFileName(name);
}

void SnapshotSignal::busSignal(const QString &name, const QString &id)
{
    if (name == m_name)
        deliver(id);
}

void SnapshotSignal::folderChanged()
{
    // Every change in the folder lands here (settings writes, lock files);
    // only a new stamp is a post.
    deliver(stamp());
}

void SnapshotSignal::deliver(const QString &id)
{
    if (id.isEmpty() || m_delivered.contains(id))
        return;
    m_delivered.append(id);
    if (m_delivered.size() > deliveredMemory)
        m_delivered.removeFirst();
    Q_EMIT received(m_name);
}

QString SnapshotSignal::stamp() const
{
    QFile file(filePath(m_folder, m_name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(64));
}

} // namespace Tallyglass
