#include "SettingsSuite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tallyglass {

namespace {

constexpr int lockTimeoutMs = 5000;
constexpr unsigned long lockRetryMicroseconds = 500;
const auto dataKey = QStringLiteral("base64Data");

bool ensurePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The stored document; an empty one when the file is missing or is not a JSON
// object (the next write replaces it). Nothing when the file exists but cannot
// be read: writing then would drop every other key.
std::optional<QJsonObject> readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::OpenError && !QFileInfo::exists(path))
            return QJsonObject();
        return std::nullopt;
    }
    const auto bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QJsonDocument::fromJson(bytes).object();
}

// An exclusive flock() on a lock file beside the suite, held while it lives.
// The kernel releases it when its holder exits or crashes, so there are no
// stale locks to guess about, and the lock file stays in place. (QLockFile
// creates and removes its file on every write and, while waiting, sleeps ever
// longer between attempts: from 100 ms up to seconds, with the main thread
// blocked; a writer in a tight loop could starve another.)
class SuiteLock
{
public:
    explicit SuiteLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    { }
    ~SuiteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SuiteLock(const SuiteLock &) = delete;
    SuiteLock &operator=(const SuiteLock &) = delete;

    // Waits for the lock at most lockTimeoutMs, retrying every half millisecond.
    bool acquire()
    {
        if (m_fd < 0)
            return false;
        const QDeadlineTimer deadline(lockTimeoutMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                return false;
            QThread::usleep(lockRetryMicroseconds);
        }
        return true;
    }

private:
    int m_fd;
};

bool writeDocument(const QString &path, const QJsonObject &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace

SettingsSuite::SettingsSuite(QString filePath)
    : m_filePath(std::move(filePath))
{ }

QString SettingsSuite::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tallyglass");
}

SettingsSuite SettingsSuite::standard()
{
    return SettingsSuite(folder() + QStringLiteral("/tallyglass.json"));
}

bool SettingsSuite::ensureFolder()
{
    return ensurePrivateFolder(folder());
}

QString SettingsSuite::safeFileName(const QString &name)
{
    return QString::fromLatin1(
        name.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral(".")));
}

SettingsSuite SettingsSuite::forGroup(const QString &group)
{
    return SettingsSuite(
        folder() + QStringLiteral("/group.") + safeFileName(group) + QStringLiteral(".json"));
}

QJsonObject SettingsSuite::values() const
{
    return readDocument(m_filePath).value_or(QJsonObject());
}

QJsonValue SettingsSuite::value(const QString &key) const
{
    return values().value(key);
}

std::optional<QByteArray> SettingsSuite::data(const QString &key) const
{
    return decodeData(value(key));
}

std::optional<QString> SettingsSuite::string(const QString &key) const
{
    const auto stored = value(key);
    if (!stored.isString())
        return std::nullopt;
    return stored.toString();
}

bool SettingsSuite::setValue(const QString &key, const QJsonValue &value)
{
    return update([&](QJsonObject &document) { document.insert(key, value); });
}

bool SettingsSuite::setData(const QString &key, const QByteArray &data)
{
    return setValue(key, encodeData(data));
}

bool SettingsSuite::remove(const QString &key)
{
    return update([&](QJsonObject &document) { document.remove(key); });
}

bool SettingsSuite::update(const std::function<void(QJsonObject &)> &change)
{
    if (!ensurePrivateFolder(QFileInfo(m_filePath).absolutePath()))
        return false;
    SuiteLock lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.acquire())
        return false;
    auto document = readDocument(m_filePath);
    if (!document)
        return false;
    change(*document);
    return writeDocument(m_filePath, *document);
}

QJsonValue SettingsSuite::encodeData(const QByteArray &data)
{
    return QJsonObject { { dataKey, QString::fromLatin1(data.toBase64()) } };
}

std::optional<QByteArray> SettingsSuite::decodeData(const QJsonValue &value)
{
    const auto encoded = value.toObject().value(dataKey);
    if (!encoded.isString())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(
        encoded.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace Tallyglass
