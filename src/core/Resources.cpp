#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace Tallyglass::Resources {

namespace {

const auto keychainGroupKey = QStringLiteral("CFUKeychainGroup");

QStringList bundledFolders()
{
    QStringList folders;
    if (QCoreApplication::instance()) {
        const auto program = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        folders << program + QStringLiteral(TALLYGLASS_RESOURCES_FROM_BIN);
    }
    folders << QStringLiteral(TALLYGLASS_INSTALL_RESOURCE_DIR)
            << QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR);
    return folders;
}

QStringList candidateFolders()
{
    if (qEnvironmentVariableIsSet("TALLYGLASS_RESOURCE_DIR"))
        return { qEnvironmentVariable("TALLYGLASS_RESOURCE_DIR") };
    return bundledFolders();
}

QString firstExisting(const QStringList &folders, const QString &fileName)
{
    for (const auto &folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.exists())
            return file.absoluteFilePath();
    }
    return QFileInfo(QDir(folders.first()), fileName).absoluteFilePath();
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// Why the values cannot be used; empty when they can.
QString valuesProblem(const QJsonObject &values)
{
    for (const auto *key : { "CFBundleIdentifier", "CFUAppGroup", "CFUKeychainGroup",
             "CFUAPIBaseURL", "CFUDashboardURL", "CFUSourceURL", "CFUSponsorURL" }) {
        const auto value = values.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isString())
            return QCoreApplication::translate("Resources", "\"%1\" is not a string.")
                .arg(QLatin1String(key));
    }
    if (!values.contains(keychainGroupKey))
        return QCoreApplication::translate("Resources",
            "\"CFUKeychainGroup\" is missing (\"\" keeps tokens in the settings file).");
    for (const auto *key :
        { "CFUAPIBaseURL", "CFUDashboardURL", "CFUSourceURL", "CFUSponsorURL" }) {
        const auto text = values.value(QLatin1String(key)).toString();
        if (!text.isEmpty() && !isWebAddress(text))
            return QCoreApplication::translate(
                "Resources", "\"%1\" is not an http or https address.")
                .arg(QLatin1String(key));
    }
    return {};
}

InfoFile failed(const QString &path, const QString &reason)
{
    return InfoFile { path, {},
        QCoreApplication::translate("Resources", "Couldn't use %1: %2").arg(path, reason) };
}

QUrl urlSetting(const QString &key, const char *fallback)
{
    const auto file = readInfo();
    if (!file.ok())
        return {};
    const auto text = file.values.value(key).toString();
    return QUrl(text.isEmpty() ? QString::fromLatin1(fallback) : text, QUrl::StrictMode);
}

} // namespace

QString filePath(const QString &fileName)
{
    return firstExisting(candidateFolders(), fileName);
}

QString bundledFilePath(const QString &fileName)
{
    return firstExisting(bundledFolders(), fileName);
}

InfoFile readInfo()
{
    const auto path = filePath(QStringLiteral("Info.json"));
    const QFileInfo entry(path);
    if (!entry.exists())
        return failed(path, QCoreApplication::translate("Resources", "no such file."));
    if (entry.isDir())
        return failed(
            path, QCoreApplication::translate("Resources", "it is a folder, not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(path, file.errorString() + QLatin1Char('.'));
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return failed(path,
            QCoreApplication::translate("Resources", "not valid JSON (%1 at byte %2).")
                .arg(error.errorString(), QString::number(error.offset)));
    if (!document.isObject())
        return failed(path, QCoreApplication::translate("Resources", "not a JSON object."));
    if (const auto problem = valuesProblem(document.object()); !problem.isEmpty())
        return failed(path, problem);
    return InfoFile { path, document.object(), {} };
}

QJsonObject info()
{
    return readInfo().values;
}

QString infoString(const QString &key)
{
    return info().value(key).toString();
}

QUrl apiBaseURL()
{
    return urlSetting(QStringLiteral("CFUAPIBaseURL"), "https://api.cloudflare.com");
}

QUrl dashboardBaseURL()
{
    return urlSetting(QStringLiteral("CFUDashboardURL"), "https://dash.cloudflare.com");
}

QUrl sourceURL()
{
    const auto text = infoString(QStringLiteral("CFUSourceURL"));
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

QUrl sponsorURL()
{
    const auto text = infoString(QStringLiteral("CFUSponsorURL"));
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

} // namespace Tallyglass::Resources
