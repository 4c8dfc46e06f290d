// A second Tallyglass process for the settings tests.
//
//   settings_helper write-loop KEY MILLISECONDS
//       Writes KEY = 1, 2, 3... to the shared suite for that long. After every
//       write the whole file must decode and hold the value just written.
//       Prints "last N" (the last value written) and exits 0, or 1 on a fault.
//   settings_helper save-snapshot BASE64
//       Stores the snapshot (its JSON, base64) with SnapshotPublisher::save.
//   settings_helper wait-signal MILLISECONDS
//       Prints "ready" once observing, then waits for the snapshot signal;
//       prints "received NAME" and the stored snapshot's JSON (base64) and
//       exits 0, or exits 3 when nothing came in time.

#include "SharedStore.h"
#include "SnapshotPublisher.h"
#include "SnapshotSignal.h"
#include "Storage.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

using namespace Tallyglass;

namespace {

int writeLoop(const QString &key, int milliseconds)
{
    auto suite = Storage::fromEnvironment().shared;
    QDeadlineTimer deadline(milliseconds);
    int value = 0;
    while (!deadline.hasExpired()) {
        if (suite.setValue(key, value + 1)) {
            std::fprintf(stderr, "write %d of %s failed\n", value + 1, qPrintable(key));
            return 1;
        }
        ++value;
        QFile file(suite.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the suite\n");
            return 1;
        }
        QJsonParseError error;
        const auto document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            std::fprintf(stderr, "undecodable suite: %s\n", qPrintable(error.errorString()));
            return 1;
        }
        if (document.object().value(key).toInt() != value) {
            std::fprintf(stderr, "%s lost its value %d\n", qPrintable(key), value);
            return 1;
        }
    }
    std::printf("last %d\n", value);
    return 0;
}

int saveSnapshot(const QByteArray &base64)
{
    const auto snapshot = UsageSnapshot::fromJsonBytes(QByteArray::fromBase64(base64));
    if (!snapshot)
        return 2;
    QCoro::waitFor(SnapshotPublisher::save(Storage::fromEnvironment(), *snapshot));
    return 0;
}

int waitSignal(QCoreApplication &app, int milliseconds)
{
    SnapshotSignal signal(Storage::fromEnvironment().folder, SharedStore::snapshotChangedName());
    QString receivedName;
    QObject::connect(&signal, &SnapshotSignal::received, &app, [&](const QString &name) {
        receivedName = name;
        app.quit();
    });
    QTimer::singleShot(milliseconds, &app, &QCoreApplication::quit);
    std::printf("ready\n");
    std::fflush(stdout);
    app.exec();
    if (receivedName.isEmpty())
        return 3;
    const auto snapshot = SharedStore::loadSnapshot(Storage::fromEnvironment().shared);
    std::printf("received %s\n%s\n", qPrintable(receivedName),
        snapshot ? snapshot->toJsonBytes().toBase64().constData() : "none");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("write-loop"))
        return writeLoop(arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("save-snapshot"))
        return saveSnapshot(arguments.at(2).toLatin1());
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("wait-signal"))
        return waitSignal(app, arguments.at(2).toInt());
    std::fprintf(stderr, "usage: settings_helper write-loop|save-snapshot|wait-signal ...\n");
    return 2;
}
