#include "SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace Tallyglass {

namespace {

constexpr int lockTimeoutMs = 5000;
const auto dataKey = QStringLiteral("base64Data");

// Group names come from configuration: keep them from forming a path.
QString fileNameForGroup(const QString &group)
{
    const auto encoded = QString::fromLatin1(
        group.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral(".")));
    return QStringLiteral("group.") + encoded + QStringLiteral(".json");
}

bool ensurePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QJsonObject readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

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

SettingsSuite SettingsSuite::forGroup(const QString &group)
{
    return SettingsSuite(folder() + QLatin1Char('/') + fileNameForGroup(group));
}

QJsonObject SettingsSuite::values() const
{
    return readDocument(m_filePath);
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
    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(lockTimeoutMs))
        return false;
    auto document = readDocument(m_filePath);
    change(document);
    return writeDocument(m_filePath, document);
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
