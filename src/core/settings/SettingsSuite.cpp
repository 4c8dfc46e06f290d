#include "SettingsSuite.h"

#include "FileLock.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tallyglass {

namespace {

constexpr std::chrono::milliseconds lockTimeout { 5000 };
constexpr std::chrono::milliseconds asyncLockRetry { 2 };
const auto dataKey = QStringLiteral("base64Data");

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Creates the folder (and its parents) when missing; a new folder is private
// to its owner. An existing one keeps the mode its owner gave it. 0 or errno.
int prepareFolder(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(nativePath(path).constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    const auto parent = QFileInfo(path).absolutePath();
    if (parent != path && !QDir().mkpath(parent))
        return errno ? errno : EACCES;
    if (::mkdir(nativePath(path).constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

SettingsSuite::Document unreadable(int errorNumber)
{
    return { SettingsSuite::State::Unreadable, {}, errorNumber };
}

SettingsSuite::Document readDocument(const QString &path)
{
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? SettingsSuite::Document {} : unreadable(errno);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return unreadable(error);
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return { SettingsSuite::State::Undecodable, {}, 0 };
    return { SettingsSuite::State::Read, document.object(), 0 };
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        done += wrote;
    }
    return true;
}

// Writes a new file beside path and renames it over path: on any failure
// the old file stays as it was. 0 or errno.
int replaceFile(const QString &path, const QByteArray &bytes)
{
    auto temporary = nativePath(path + QStringLiteral(".new-XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return errno;
    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), nativePath(path).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return error;
    }
    const int folder = ::open(
        nativePath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

// A second name for the file, which keeps its present content when the
// file is replaced. Never takes a name that exists.
std::optional<QString> linkAside(const QString &path)
{
    for (int attempt = 1; attempt < 100; ++attempt) {
        const auto aside = SettingsSuite::damagedCopyPath(path, attempt);
        if (::link(nativePath(path).constData(), nativePath(aside).constData()) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        // A file system without hard links: a copy, which never overwrites either.
        if (QFile::exists(aside))
            continue;
        if (QFile::copy(path, aside))
            return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

// The read-modify-write, with the lock held.
std::optional<StoreError> changeLocked(const QString &path, const SettingsSuite::Change &change)
{
    auto document = readDocument(path);
    if (document.state == SettingsSuite::State::Unreadable)
        return StoreError::file(document.errorNumber, path);
    if (document.state == SettingsSuite::State::Undecodable && !linkAside(path))
        return StoreError::file(errno ? errno : EIO, path);
    change(document.values);
    const auto bytes = QJsonDocument(document.values).toJson(QJsonDocument::Indented);
    if (const int error = replaceFile(path, bytes))
        return StoreError::file(error, path);
    return std::nullopt;
}

} // namespace

SettingsSuite::SettingsSuite(QString filePath)
    : m_filePath(std::move(filePath))
{ }

bool SettingsSuite::ensureFolder(const QString &folder)
{
    return prepareFolder(folder) == 0;
}

QString SettingsSuite::safeFileName(const QString &name)
{
    return QString::fromLatin1(
        name.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral(".")));
}

SettingsSuite::Document SettingsSuite::read() const
{
    return readDocument(m_filePath);
}

std::optional<QString> SettingsSuite::problem() const
{
    return problemOf(m_filePath, read());
}

std::optional<QString> SettingsSuite::problemOf(const QString &filePath, const Document &document)
{
    switch (document.state) {
    case State::Missing:
    case State::Read:
        return std::nullopt;
    case State::Undecodable:
        return QCoreApplication::translate(
            "SettingsSuite", "The settings file %1 is damaged: it is not a JSON object.")
            .arg(filePath);
    case State::Unreadable:
        return QCoreApplication::translate(
            "SettingsSuite", "Couldn't read the settings file %1: %2.")
            .arg(filePath, QString::fromLocal8Bit(std::strerror(document.errorNumber)));
    }
    return std::nullopt;
}

QJsonObject SettingsSuite::values() const
{
    return read().values;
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

std::optional<StoreError> SettingsSuite::setValue(const QString &key, const QJsonValue &value)
{
    return update([&](QJsonObject &document) { document.insert(key, value); });
}

std::optional<StoreError> SettingsSuite::setData(const QString &key, const QByteArray &data)
{
    return setValue(key, encodeData(data));
}

std::optional<StoreError> SettingsSuite::remove(const QString &key)
{
    return update([&](QJsonObject &document) { document.remove(key); });
}

std::optional<StoreError> SettingsSuite::update(const Change &change)
{
    if (const int error = prepareFolder(QFileInfo(m_filePath).absolutePath()))
        return StoreError::file(error, m_filePath);
    FileLock lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.acquire(lockTimeout))
        return StoreError::file(lock.error(), m_filePath);
    return changeLocked(m_filePath, change);
}

QCoro::Task<std::optional<StoreError>> SettingsSuite::write(SettingsSuite suite, Change change)
{
    const auto path = suite.filePath();
    if (const int error = prepareFolder(QFileInfo(path).absolutePath()))
        co_return StoreError::file(error, path);
    auto lock = std::make_shared<FileLock>(path + QStringLiteral(".lock"));
    const bool locked = co_await FileLock::acquireLater(lock, lockTimeout, asyncLockRetry);
    if (!locked)
        co_return StoreError::file(lock->error(), path);
    co_return changeLocked(path, change);
}

// The changes are named locals: GCC 12 destroys a lambda's captures twice
// when the lambda is a temporary inside a co_await expression.
QCoro::Task<std::optional<StoreError>> SettingsSuite::writeValue(
    SettingsSuite suite, QString key, QJsonValue value)
{
    Change insert = [key, value](QJsonObject &document) { document.insert(key, value); };
    auto error = co_await write(std::move(suite), std::move(insert));
    co_return error;
}

QCoro::Task<std::optional<StoreError>> SettingsSuite::removeValue(SettingsSuite suite, QString key)
{
    Change remove = [key](QJsonObject &document) { document.remove(key); };
    auto error = co_await write(std::move(suite), std::move(remove));
    co_return error;
}

std::optional<QString> SettingsSuite::keepCopyAside() const
{
    return linkAside(m_filePath);
}

QStringList SettingsSuite::damagedCopies() const
{
    const QFileInfo file(m_filePath);
    QStringList copies;
    const auto names = file.dir().entryList(
        { file.fileName() + QStringLiteral(".damaged-*") }, QDir::Files | QDir::Hidden, QDir::Name);
    for (const auto &name : names)
        copies.append(file.dir().filePath(name));
    return copies;
}

QString SettingsSuite::damagedCopyPath(const QString &filePath, int attempt)
{
    auto path = filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (attempt > 1)
        path += QLatin1Char('-') + QString::number(attempt);
    return path;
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
