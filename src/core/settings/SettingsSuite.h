#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <optional>

namespace Tallyglass {

// A per-user key-value file under $XDG_CONFIG_HOME/tallyglass, holding JSON
// values (strings, numbers, booleans, objects) and data under string keys.
//
// Every read goes to the file, so changes made by another process are seen at
// once. Every write is a read-modify-write of the whole file under an
// exclusive lock (flock on "<file>.lock"), replaced atomically by rename: two
// processes writing different keys never lose each other's values, and a
// reader never sees a half-written file. The folder and the files are readable
// by their owner only, from the first write on. A write waits at most five
// seconds for the lock.
class SettingsSuite
{
public:
    explicit SettingsSuite(QString filePath);

    // The application's own preferences.
    static SettingsSuite standard();
    // The suite shared by every deliverable of an application group. Any group
    // name, the empty one included, gives its own file inside the folder.
    static SettingsSuite forGroup(const QString &group);
    // $XDG_CONFIG_HOME/tallyglass (default ~/.config/tallyglass).
    static QString folder();
    // Creates folder() if needed and makes it private to its owner; false when
    // that fails.
    static bool ensureFolder();
    // A name from configuration, percent-encoded so that it cannot form a path.
    static QString safeFileName(const QString &name);

    QString filePath() const { return m_filePath; }

    // The whole document; empty when the file is missing or unreadable.
    QJsonObject values() const;
    // Undefined when the key is missing.
    QJsonValue value(const QString &key) const;
    // Data stored with setData; nothing when missing or of another type.
    std::optional<QByteArray> data(const QString &key) const;
    // Nothing when missing or not a string.
    std::optional<QString> string(const QString &key) const;

    // Each returns false when the file could not be written; nothing changed then.
    bool setValue(const QString &key, const QJsonValue &value);
    bool setData(const QString &key, const QByteArray &data);
    bool remove(const QString &key);
    // Applies change to the current document and writes it, all under the lock.
    bool update(const std::function<void(QJsonObject &)> &change);

    // How data values are kept inside the JSON document.
    static QJsonValue encodeData(const QByteArray &data);
    static std::optional<QByteArray> decodeData(const QJsonValue &value);

private:
    QString m_filePath;
};

} // namespace Tallyglass
