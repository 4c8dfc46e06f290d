#pragma once

#include <QCoroTask>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tallyglass {

// A named signal between the Tallyglass processes of one user ("a new snapshot
// was stored"). A post reaches every process that observes the name, the
// poster included, by two roads: a session-bus signal (path "/dev/tallyglass",
// interface "dev.tallyglass.Signals", member "SnapshotChanged", the name as its
// argument) and a small file named after the signal in the settings folder
// (Storage::folder),
// replaced on every post. So a process with a session bus and one without (a
// command over SSH) still reach each other. Every post carries an id of its
// own (the file's content, and the bus signal's second argument), so one
// post that arrives by both roads is delivered once. Observers get the name
// and nothing else.
class SnapshotSignal : public QObject
{
    Q_OBJECT

public:
    // Observes name, posted in folder, from now on; earlier posts are not
    // delivered.
    SnapshotSignal(QString folder, QString name, QObject *parent = nullptr);
    ~SnapshotSignal() override;

    QString name() const { return m_name; }

    // Posts name by both roads; either may be missing (no bus, no folder).
    // With a bus, finishes once the bus has routed the signal (at most a
    // second later), so a command may exit right after awaiting it; the
    // event loop runs meanwhile.
    static QCoro::Task<> post(QString folder, QString name);

    // The file in folder a post of name replaces.
    static QString filePath(const QString &folder, const QString &name);

Q_SIGNALS:
    void received(const QString &name);

private Q_SLOTS:
    void busSignal(const QString &name, const QString &id);

private:
    void folderChanged();
    void deliver(const QString &id);
    QString stamp() const;

    QString m_folder;
    QString m_name;
    QStringList m_delivered; // ids of the latest posts, newest last
    QFileSystemWatcher m_watcher;
};

} // namespace Tallyglass
