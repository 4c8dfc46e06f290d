#include "SnapshotSignal.h"

#include "SettingsSuite.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace Tallyglass {

namespace {

const auto busPath = QStringLiteral("/dev/tallyglass");
const auto busInterface = QStringLiteral("dev.tallyglass.Signals");
const auto busMember = QStringLiteral("SnapshotChanged");
constexpr int pingTimeoutMs = 1000;

// A new, unique content for the signal's file.
void writeStamp(const QString &path)
{
    if (!SettingsSuite::ensureFolder())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    file.commit();
}

} // namespace

SnapshotSignal::SnapshotSignal(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    // Watch the folder, not the file: a watch on a file is lost when a post
    // replaces it by rename.
    if (SettingsSuite::ensureFolder())
        m_watcher.addPath(SettingsSuite::folder());
    connect(
        &m_watcher, &QFileSystemWatcher::directoryChanged, this, &SnapshotSignal::folderChanged);
    m_lastStamp = stamp();
    QDBusConnection::sessionBus().connect(QString(), busPath, busInterface, busMember, { m_name },
        QString(), this, SLOT(busSignal(QString)));
}

SnapshotSignal::~SnapshotSignal()
{
    QDBusConnection::sessionBus().disconnect(QString(), busPath, busInterface, busMember,
        { m_name }, QString(), this, SLOT(busSignal(QString)));
}

void SnapshotSignal::post(const QString &name)
{
    // The file first: a bus delivery then finds the new stamp, and the
    // observer's folder event for the same post is not counted again.
    writeStamp(filePath(name));
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto message = QDBusMessage::createSignal(busPath, busInterface, busMember);
    message << name;
    bus.send(message);
    // send() only queues the signal; a command that exits right after posting
    // would lose it. The bus answers a ping after it has routed everything
    // sent before it. (A short wait without an event loop.)
    const auto ping = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.Peer"),
        QStringLiteral("Ping"));
    bus.call(ping, QDBus::Block, pingTimeoutMs);
}

QString SnapshotSignal::filePath(const QString &name)
{
    return SettingsSuite::folder() + QStringLiteral("/signal.") + SettingsSuite::safeFileName(name);
}

void SnapshotSignal::busSignal(const QString &name)
{
    if (name != m_name)
        return;
    m_lastStamp = stamp();
    Q_EMIT received(m_name);
}

void SnapshotSignal::folderChanged()
{
    // Every change in the folder lands here (settings writes, lock files);
    // only a new stamp is a post.
    const auto current = stamp();
    if (current.isEmpty() || current == m_lastStamp)
        return;
    m_lastStamp = current;
    Q_EMIT received(m_name);
}

QString SnapshotSignal::stamp() const
{
    QFile file(filePath(m_name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(64));
}

} // namespace Tallyglass
