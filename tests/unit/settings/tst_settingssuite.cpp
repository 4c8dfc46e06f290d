#include "SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

using namespace Tallyglass;

namespace {

constexpr auto ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto ownerOnlyFolder = ownerOnlyFile | QFileDevice::ExeOwner;

// Permission bits of the owner, group and others (QFileInfo adds the "user" ones).
QFileDevice::Permissions modeOf(const QString &path)
{
    const auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo(path).permissions() & mask;
}

} // namespace

class SettingsSuiteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(SettingsSuite::folder()).removeRecursively(); }

    void valuesRoundTrip()
    {
        auto suite = SettingsSuite::forGroup(QStringLiteral("dev.tallyglass"));
        QVERIFY(suite.values().isEmpty());
        QVERIFY(!suite.data(QStringLiteral("blob")));
        const QByteArray blob("\x00\xff binary \n", 11);
        QVERIFY(suite.setData(QStringLiteral("blob"), blob));
        QVERIFY(suite.setValue(QStringLiteral("text"), QStringLiteral("hello")));
        QVERIFY(suite.setValue(QStringLiteral("count"), 41));
        QVERIFY(suite.setValue(QStringLiteral("count"), 42));
        // A fresh object reads the file again.
        const auto reopened = SettingsSuite::forGroup(QStringLiteral("dev.tallyglass"));
        QCOMPARE(reopened.data(QStringLiteral("blob")), blob);
        QCOMPARE(reopened.string(QStringLiteral("text")), QStringLiteral("hello"));
        QCOMPARE(reopened.value(QStringLiteral("count")).toInt(), 42);
        QVERIFY(!reopened.string(QStringLiteral("count")));
        QVERIFY(!reopened.data(QStringLiteral("text")));
        QVERIFY(suite.remove(QStringLiteral("text")));
        QVERIFY(!reopened.string(QStringLiteral("text")));
        QCOMPARE(reopened.values().keys(), (QStringList { "blob", "count" }));
    }

    void groupsAreSeparate_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("empty name") << QString();
        QTest::newRow("dotted") << QStringLiteral("dev.tallyglass");
        QTest::newRow("path-like") << QStringLiteral("../../escape");
        QTest::newRow("dots only") << QStringLiteral("..");
    }

    void groupsAreSeparate()
    {
        QFETCH(QString, group);
        auto suite = SettingsSuite::forGroup(group);
        QCOMPARE(QFileInfo(suite.filePath()).absolutePath(), SettingsSuite::folder());
        QVERIFY(suite.setValue(QStringLiteral("key"), group + QStringLiteral("!")));
        QCOMPARE(SettingsSuite::forGroup(group).string(QStringLiteral("key")),
            group + QStringLiteral("!"));
        QVERIFY(!SettingsSuite::standard().string(QStringLiteral("key")));
        QVERIFY(
            !SettingsSuite::forGroup(group + QStringLiteral("x")).string(QStringLiteral("key")));
    }

    void privateFromFirstWrite()
    {
        auto suite = SettingsSuite::standard();
        QVERIFY(suite.setValue(QStringLiteral("a"), 1));
        QCOMPARE(modeOf(SettingsSuite::folder()), ownerOnlyFolder);
        QCOMPARE(modeOf(suite.filePath()), ownerOnlyFile);
        QCOMPARE(modeOf(suite.filePath() + QStringLiteral(".lock")), ownerOnlyFile);
    }

    void openedUpFilesAreMadePrivateAgain()
    {
        // Left by another program, or by an older version.
        QVERIFY(QDir().mkpath(SettingsSuite::folder()));
        auto suite = SettingsSuite::standard();
        QFile file(suite.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"kept":true})");
        file.close();
        const auto open = ownerOnlyFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(suite.filePath(), open));
        QVERIFY(QFile::setPermissions(SettingsSuite::folder(), open | QFileDevice::ExeOwner));
        QVERIFY(suite.setValue(QStringLiteral("a"), 1));
        QCOMPARE(modeOf(SettingsSuite::folder()), ownerOnlyFolder);
        QCOMPARE(modeOf(suite.filePath()), ownerOnlyFile);
        QCOMPARE(suite.value(QStringLiteral("kept")), QJsonValue(true));
    }

    void undecodableDocumentStartsOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray(R"({"a":1,"b":)");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("empty file") << QByteArray();
    }

    void undecodableDocumentStartsOver()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(SettingsSuite::folder()));
        auto suite = SettingsSuite::standard();
        QFile file(suite.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(suite.values().isEmpty());
        QVERIFY(suite.setValue(QStringLiteral("a"), 2));
        QCOMPARE(suite.values(), (QJsonObject { { "a", 2 } }));
    }

    void unreadableDocumentIsNeverOverwritten()
    {
        // Writing over a file that could not be read would drop its keys. (A
        // folder in its place: unreadable even for root.)
        auto suite = SettingsSuite::standard();
        QVERIFY(QDir().mkpath(suite.filePath()));
        QVERIFY(!suite.setValue(QStringLiteral("a"), 1));
        QVERIFY(suite.values().isEmpty());
        QVERIFY(QFileInfo(suite.filePath()).isDir());
    }

    void unwritableFolderFailsWithoutHanging()
    {
        // A file where the folder should be: nothing can be stored.
        QDir().mkpath(QFileInfo(SettingsSuite::folder()).absolutePath());
        QFile blocker(SettingsSuite::folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto suite = SettingsSuite::standard();
        QVERIFY(!suite.setValue(QStringLiteral("a"), 1));
        QVERIFY(suite.values().isEmpty());
        QVERIFY(blocker.remove());
    }

    void dataEncoding_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("encoded") << SettingsSuite::encodeData("abc") << true;
        QTest::newRow("empty data") << SettingsSuite::encodeData({}) << true;
        QTest::newRow("bad base64")
            << QJsonValue(QJsonObject { { "base64Data", "not base64!" } }) << false;
        QTest::newRow("plain string") << QJsonValue("YWJj") << false;
        QTest::newRow("number") << QJsonValue(3) << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    }

    void dataEncoding()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(bool, decodes);
        QCOMPARE(bool(SettingsSuite::decodeData(stored)), decodes);
    }
};

QTEST_GUILESS_MAIN(SettingsSuiteTest)
#include "tst_settingssuite.moc"
