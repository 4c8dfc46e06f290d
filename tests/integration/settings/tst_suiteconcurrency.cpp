#include "SharedStore.h"
#include "Storage.h"
#include "TestResources.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

using namespace Tallyglass;

// Two processes writing different keys of one suite as fast as they can.
class SuiteConcurrencyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(Test::useKeychainGroup(QString())); }

    void writersNeverLoseEachOthersValues()
    {
        const QStringList keys { QStringLiteral("first"), QStringLiteral("second") };
        std::vector<std::unique_ptr<QProcess>> writers;
        for (const auto &key : keys) {
            auto writer = std::make_unique<QProcess>();
            writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer->start(QStringLiteral(SETTINGS_HELPER),
                { QStringLiteral("write-loop"), key, QStringLiteral("3000") });
            writers.push_back(std::move(writer));
        }
        for (int i = 0; i < keys.size(); ++i) {
            auto &writer = *writers.at(i);
            QVERIFY(writer.waitForFinished(30000));
            QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer.exitCode(), 0);
            const auto output = QString::fromLatin1(writer.readAllStandardOutput()).trimmed();
            QVERIFY2(output.startsWith(QLatin1String("last ")), qPrintable(output));
            const int last = output.mid(5).toInt();
            qInfo("%s: %d writes", qPrintable(keys.at(i)), last);
            QVERIFY(last > 1);
            QCOMPARE(Storage::fromEnvironment().shared.value(keys.at(i)).toInt(), last);
        }
        // No temporary files are left behind.
        QCOMPARE(QDir(Storage::fromEnvironment().folder).entryList(QDir::Files | QDir::Hidden),
            (QStringList { QStringLiteral("group.dev%2Etallyglass.json"),
                QStringLiteral("group.dev%2Etallyglass.json.lock") }));
    }
};

QTEST_GUILESS_MAIN(SuiteConcurrencyTest)
#include "tst_suiteconcurrency.moc"
