#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace Tallyglass::Test {

// Points the program (and the processes it starts) at an Info.json of the
// test's own, with Limits.json copied from the source tree. Info.json is read
// afresh on every call, so a test may switch between configurations.
inline bool useInfo(const QJsonObject &info)
{
    const QString folder = qEnvironmentVariable("TALLYGLASS_TEST_SCRATCH", QDir::tempPath())
        + QStringLiteral("/resources");
    if (!QDir().mkpath(folder))
        return false;
    const QString limits = folder + QStringLiteral("/Limits.json");
    if (!QFile::exists(limits)
        && !QFile::copy(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"), limits))
        return false;
    QFile file(folder + QStringLiteral("/Info.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(info).toJson());
    qputenv("TALLYGLASS_RESOURCE_DIR", folder.toUtf8());
    return true;
}

// Tokens in the desktop's secret store, or (keychainGroup empty) in the shared
// settings file.
inline bool useKeychainGroup(
    const QString &keychainGroup, const QString &appGroup = QStringLiteral("dev.tallyglass"))
{
    return useInfo({ { QStringLiteral("CFUAppGroup"), appGroup },
        { QStringLiteral("CFUKeychainGroup"), keychainGroup } });
}

} // namespace Tallyglass::Test
