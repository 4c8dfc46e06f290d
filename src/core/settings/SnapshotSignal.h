#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace Tallyglass {

// A named signal between the Tallyglass processes of one user ("a new snapshot
// was stored"). A post reaches every process that observes the name, the
// poster included, by two roads: a session-bus signal (path "/dev/tallyglass",
// interface "dev.tallyglass.Signals", member "SnapshotChanged", the name as its
// argument) and a small file named after the signal in the settings folder,
// replaced on every post. So a process with a session bus and one without (a
// command over SSH) still reach each other. Observers get the name and nothing
// else; one post may arrive twice.
class SnapshotSignal : public QObject
{
    Q_OBJECT

public:
    // Observes name from now on; earlier posts are not delivered.
    explicit SnapshotSignal(QString name, QObject *parent = nullptr);
    ~SnapshotSignal() override;

    QString name() const { return m_name; }

    // Posts name by both roads; either may be missing (no bus, no folder).
    // With a bus, waits (without an event loop, at most a second) until the
    // bus has routed the signal, so a command may exit right after posting.
    static void post(const QString &name);

    // The file a post of name replaces.
    static QString filePath(const QString &name);

Q_SIGNALS:
    void received(const QString &name);

private Q_SLOTS:
    void busSignal(const QString &name);

private:
    void folderChanged();
    QString stamp() const;

    QString m_name;
    QString m_lastStamp;
    QFileSystemWatcher m_watcher;
};

} // namespace Tallyglass
