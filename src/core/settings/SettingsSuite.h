#pragma once

#include "StoreError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Tallyglass {

// A per-user key-value file (Storage names the programs' ones), holding JSON
// values (strings, numbers, booleans, objects) and data under string keys.
//
// Every read goes to the file, so changes made by another process are seen at
// once. Every write is a read-modify-write of the whole file under an
// exclusive lock (flock on "<file>.lock"), replaced atomically by rename: two
// processes writing different keys never lose each other's values, a reader
// never sees a half-written file, and a write that fails in any way (a full
// disk, a read-only folder) leaves the previous file exactly as it was. A file
// that exists but cannot be read is never written over; one that reads but is
// not a JSON object is first kept aside (see damagedCopyPath). The folder is
// created readable by its owner only (an existing one keeps its mode), and
// every file written is readable by its owner only.
class SettingsSuite
{
public:
    enum class State {
        Missing, // no file: an empty document
        Read,
        Undecodable, // the file is not a JSON object
        Unreadable, // the file exists but could not be read (errorNumber says why)
    };

    struct Document
    {
        State state = State::Missing;
        QJsonObject values; // empty unless Read
        int errorNumber = 0; // errno, for Unreadable
    };

    using Change = std::function<void(QJsonObject &)>;

    explicit SettingsSuite(QString filePath);

    // Creates the folder if needed, private to its owner; false when that fails.
    static bool ensureFolder(const QString &folder);
    // A name from configuration, percent-encoded so that it cannot form a path.
    static QString safeFileName(const QString &name);

    QString filePath() const { return m_filePath; }

    // The file as it is now.
    Document read() const;
    // One line naming the file when it exists but cannot be read, or is not a
    // JSON object; nothing when it reads or is missing.
    std::optional<QString> problem() const;
    static std::optional<QString> problemOf(const QString &filePath, const Document &document);

    // The whole document; empty when the file is missing, unreadable or undecodable.
    QJsonObject values() const;
    // Undefined when the key is missing.
    QJsonValue value(const QString &key) const;
    // Data stored with setData; nothing when missing or of another type.
    std::optional<QByteArray> data(const QString &key) const;
    // Nothing when missing or not a string.
    std::optional<QString> string(const QString &key) const;

    // Writes that wait for the lock (at most five seconds) without an event
    // loop: for files that only this process writes. Each reports why the
    // file could not be written; nothing changed then.
    std::optional<StoreError> setValue(const QString &key, const QJsonValue &value);
    std::optional<StoreError> setData(const QString &key, const QByteArray &data);
    std::optional<StoreError> remove(const QString &key);
    // Applies change to the current document and writes it, all under the lock.
    std::optional<StoreError> update(const Change &change);

    // update() for files that other processes write too: while another
    // process holds the lock (at most five seconds), the event loop runs.
    static QCoro::Task<std::optional<StoreError>> write(SettingsSuite suite, Change change);
    static QCoro::Task<std::optional<StoreError>> writeValue(
        SettingsSuite suite, QString key, QJsonValue value);
    static QCoro::Task<std::optional<StoreError>> removeValue(SettingsSuite suite, QString key);

    // Copies the file, as it is, to a new damagedCopyPath(); the path of the
    // copy, or nothing when it could not be made.
    std::optional<QString> keepCopyAside() const;
    // The copies kept so far, oldest first.
    QStringList damagedCopies() const;
    // "<file>.damaged-<UTC time>", with "-2", "-3"... when taken.
    static QString damagedCopyPath(const QString &filePath, int attempt);

    // How data values are kept inside the JSON document.
    static QJsonValue encodeData(const QByteArray &data);
    static std::optional<QByteArray> decodeData(const QJsonValue &value);

private:
    QString m_filePath;
};

} // namespace Tallyglass
