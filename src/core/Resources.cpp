#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace Tallyglass::Resources {

namespace {

QStringList candidateFolders()
{
    if (qEnvironmentVariableIsSet("TALLYGLASS_RESOURCE_DIR"))
        return { qEnvironmentVariable("TALLYGLASS_RESOURCE_DIR") };
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tallyglass");
    folders << QStringLiteral(TALLYGLASS_INSTALL_RESOURCE_DIR)
            << QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR);
    return folders;
}

QUrl urlSetting(const QString &key, const char *fallback)
{
    const auto text = infoString(key);
    const QUrl url(text.isEmpty() ? QString::fromLatin1(fallback) : text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl(QString::fromLatin1(fallback));
}

} // namespace

QString filePath(const QString &fileName)
{
    for (const auto &folder : candidateFolders()) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

QJsonObject info()
{
    QFile file(filePath(QStringLiteral("Info.json")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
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

} // namespace Tallyglass::Resources
