#include "ScratchMount.h"
#include "SettingsSuite.h"
#include "Storage.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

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

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

enum class Fault { FullFileSystem, ReadOnlyFileSystem, FileSizeLimit };

// Puts the fault in place for its lifetime.
class FaultScope
{
public:
    FaultScope(Fault fault, Test::ScratchMount &mount, qint64 fileSize)
        : m_fault(fault)
        , m_mount(mount)
    {
        switch (fault) {
        case Fault::FullFileSystem:
            m_ok = mount.fill();
            break;
        case Fault::ReadOnlyFileSystem:
            m_ok = mount.setReadOnly(true);
            break;
        case Fault::FileSizeLimit:
            // Writes past the limit fail with EFBIG instead of raising SIGXFSZ.
            std::signal(SIGXFSZ, SIG_IGN);
            m_ok = ::getrlimit(RLIMIT_FSIZE, &m_limit) == 0;
            rlimit smaller = m_limit;
            smaller.rlim_cur = rlim_t(fileSize + 100);
            m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &smaller) == 0;
            break;
        }
    }
    ~FaultScope()
    {
        switch (m_fault) {
        case Fault::FullFileSystem:
            m_mount.unfill();
            break;
        case Fault::ReadOnlyFileSystem:
            m_mount.setReadOnly(false);
            break;
        case Fault::FileSizeLimit:
            ::setrlimit(RLIMIT_FSIZE, &m_limit);
            break;
        }
    }
    FaultScope(const FaultScope &) = delete;
    FaultScope &operator=(const FaultScope &) = delete;

    bool ok() const { return m_ok; }

private:
    Fault m_fault;
    Test::ScratchMount &m_mount;
    rlimit m_limit {};
    bool m_ok = false;
};

// The shared suite of group, beside the program's files.
SettingsSuite groupSuite(const QString &group)
{
    return Storage::inFolder(Storage::fromEnvironment().folder, group).shared;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class SettingsSuiteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(Storage::fromEnvironment().folder).removeRecursively(); }

    void valuesRoundTrip()
    {
        auto suite = groupSuite(QStringLiteral("dev.tallyglass"));
        QVERIFY(suite.values().isEmpty());
        QVERIFY(!suite.data(QStringLiteral("blob")));
        const QByteArray blob("\x00\xff binary \n", 11);
        QVERIFY(!suite.setData(QStringLiteral("blob"), blob));
        QVERIFY(!suite.setValue(QStringLiteral("text"), QStringLiteral("hello")));
        QVERIFY(!suite.setValue(QStringLiteral("count"), 41));
        QVERIFY(!suite.setValue(QStringLiteral("count"), 42));
        // A fresh object reads the file again.
        const auto reopened = groupSuite(QStringLiteral("dev.tallyglass"));
        QCOMPARE(reopened.data(QStringLiteral("blob")), blob);
        QCOMPARE(reopened.string(QStringLiteral("text")), QStringLiteral("hello"));
        QCOMPARE(reopened.value(QStringLiteral("count")).toInt(), 42);
        QVERIFY(!reopened.string(QStringLiteral("count")));
        QVERIFY(!reopened.data(QStringLiteral("text")));
        QVERIFY(!suite.remove(QStringLiteral("text")));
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
        auto suite = groupSuite(group);
        QCOMPARE(QFileInfo(suite.filePath()).absolutePath(), Storage::fromEnvironment().folder);
        QVERIFY(!suite.setValue(QStringLiteral("key"), group + QStringLiteral("!")));
        QCOMPARE(groupSuite(group).string(QStringLiteral("key")), group + QStringLiteral("!"));
        QVERIFY(!Storage::fromEnvironment().preferences.string(QStringLiteral("key")));
        QVERIFY(!groupSuite(group + QStringLiteral("x")).string(QStringLiteral("key")));
    }

    void privateFromFirstWrite()
    {
        auto suite = Storage::fromEnvironment().preferences;
        QVERIFY(!suite.setValue(QStringLiteral("a"), 1));
        QCOMPARE(modeOf(Storage::fromEnvironment().folder), ownerOnlyFolder);
        QCOMPARE(modeOf(suite.filePath()), ownerOnlyFile);
        QCOMPARE(modeOf(suite.filePath() + QStringLiteral(".lock")), ownerOnlyFile);
    }

    void folderModeIsTheOwnersChoice()
    {
        // Left by another program, or by an older version.
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().folder));
        auto suite = Storage::fromEnvironment().preferences;
        QFile file(suite.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"kept":true})");
        file.close();
        const auto open = ownerOnlyFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(suite.filePath(), open));
        // The owner opened the folder up on purpose; files written are private.
        const auto openFolder = open | QFileDevice::ExeOwner | QFileDevice::ExeGroup;
        QVERIFY(QFile::setPermissions(Storage::fromEnvironment().folder, openFolder));
        QCOMPARE(suite.setValue(QStringLiteral("a"), 1), std::nullopt);
        QCOMPARE(modeOf(Storage::fromEnvironment().folder), openFolder);
        QCOMPARE(modeOf(suite.filePath()), ownerOnlyFile);
        QCOMPARE(suite.value(QStringLiteral("kept")), QJsonValue(true));
    }

    void undecodableDocumentIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray(R"({"a":1,"b":)");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("empty file") << QByteArray();
    }

    void undecodableDocumentIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().folder));
        auto suite = Storage::fromEnvironment().preferences;
        writeFile(suite.filePath(), content);
        QCOMPARE(suite.read().state, SettingsSuite::State::Undecodable);
        QCOMPARE(suite.problem(),
            QStringLiteral("The settings file %1 is damaged: it is not a JSON object.")
                .arg(suite.filePath()));
        QVERIFY(suite.values().isEmpty());
        for (int write = 0; write < 2; ++write)
            QCOMPARE(suite.setValue(QStringLiteral("a"), 2), std::nullopt);
        QCOMPARE(suite.values(), (QJsonObject { { "a", 2 } }));
        QCOMPARE(suite.problem(), std::nullopt);
        // Kept once, as it was, under a name that says what it is.
        const auto copies = suite.damagedCopies();
        QCOMPARE(copies.size(), 1);
        QVERIFY(copies.first().startsWith(suite.filePath() + QStringLiteral(".damaged-")));
        QCOMPARE(readFile(copies.first()), content);
    }

    void damagedCopiesAreNeverOverwritten()
    {
        QVERIFY(QDir().mkpath(Storage::fromEnvironment().folder));
        auto suite = Storage::fromEnvironment().preferences;
        for (const auto &content : { QByteArray("first"), QByteArray("second") }) {
            writeFile(suite.filePath(), content);
            QCOMPARE(suite.setValue(QStringLiteral("a"), 1), std::nullopt);
        }
        const auto copies = suite.damagedCopies();
        QCOMPARE(copies.size(), 2);
        QCOMPARE(readFile(copies.at(0)), QByteArray("first"));
        QCOMPARE(readFile(copies.at(1)), QByteArray("second"));
    }

    void unreadableDocumentIsNeverOverwritten()
    {
        // Writing over a file that could not be read would drop its keys. (A
        // folder in its place: unreadable even for root.)
        auto suite = Storage::fromEnvironment().preferences;
        QVERIFY(QDir().mkpath(suite.filePath()));
        QCOMPARE(suite.read().state, SettingsSuite::State::Unreadable);
        QCOMPARE(suite.problem(),
            QStringLiteral("Couldn't read the settings file %1: Is a directory.")
                .arg(suite.filePath()));
        const auto error = suite.setValue(QStringLiteral("a"), 1);
        QVERIFY(error);
        QCOMPARE(error->message(),
            QStringLiteral("Couldn't write %1: Is a directory.").arg(suite.filePath()));
        QVERIFY(suite.values().isEmpty());
        QVERIFY(QFileInfo(suite.filePath()).isDir());
    }

    void unwritableFolderFailsWithoutHanging()
    {
        // A file where the folder should be: nothing can be stored.
        QDir().mkpath(QFileInfo(Storage::fromEnvironment().folder).absolutePath());
        QFile blocker(Storage::fromEnvironment().folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto suite = Storage::fromEnvironment().preferences;
        QVERIFY(suite.setValue(QStringLiteral("a"), 1));
        QVERIFY(suite.values().isEmpty());
        QVERIFY(blocker.remove());
    }

    void failedWriteLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("waitsOnEventLoop");
        QTest::newRow("full file system") << Fault::FullFileSystem << false;
        QTest::newRow("full file system, event loop") << Fault::FullFileSystem << true;
        QTest::newRow("read-only file system") << Fault::ReadOnlyFileSystem << false;
        QTest::newRow("read-only file system, event loop") << Fault::ReadOnlyFileSystem << true;
        QTest::newRow("file size limit") << Fault::FileSizeLimit << false;
    }

    void failedWriteLeavesTheFileAsItWas()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, waitsOnEventLoop);
        Test::ScratchMount mount;
        if (fault != Fault::FileSizeLimit
            && !mount.mount(Storage::fromEnvironment().folder, 256 * 1024))
            QSKIP(qPrintable(mount.errorText()));
        auto suite = Storage::fromEnvironment().preferences;
        QCOMPARE(suite.setValue(QStringLiteral("token"), QStringLiteral("kept")), std::nullopt);
        const auto before = readFile(suite.filePath());
        const QString big(64 * 1024, QLatin1Char('z'));
        std::optional<StoreError> error;
        {
            FaultScope scope(fault, mount, before.size());
            QVERIFY2(scope.ok(), qPrintable(mount.errorText()));
            if (waitsOnEventLoop)
                error
                    = QCoro::waitFor(SettingsSuite::writeValue(suite, QStringLiteral("big"), big));
            else
                error = suite.setValue(QStringLiteral("big"), big);
        }
        QVERIFY(error);
        QCOMPARE(error->kind(), StoreError::Kind::File);
        qInfo("%s", qPrintable(error->message()));
        QVERIFY(error->message().startsWith(
            QStringLiteral("Couldn't write %1: ").arg(suite.filePath())));
        QCOMPARE(readFile(suite.filePath()), before);
        // No half-written file is left behind.
        QCOMPARE(QDir(Storage::fromEnvironment().folder)
                     .entryList({ QStringLiteral("*.new-*") }, QDir::Files | QDir::Hidden),
            QStringList());
        // With the fault gone the same write goes through.
        QCOMPARE(suite.setValue(QStringLiteral("big"), big), std::nullopt);
        QCOMPARE(suite.string(QStringLiteral("token")), QStringLiteral("kept"));
        QCOMPARE(suite.string(QStringLiteral("big")), big);
    }

    void waitingForTheLockKeepsTheEventLoopRunning()
    {
        auto suite = Storage::fromEnvironment().preferences;
        QCOMPARE(suite.setValue(QStringLiteral("a"), 1), std::nullopt);
        // Another holder of the lock (flock locks belong to the open file).
        const int holder = ::open(
            QFile::encodeName(suite.filePath() + QStringLiteral(".lock")), O_RDWR | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        // The holder lets go only after the event loop has ticked many
        // times: a wait that blocked the thread would never see it go, and a
        // write that ignored the lock would end before it went.
        int ticks = 0;
        bool released = false;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (++ticks == 20) {
                released = true;
                ::close(holder);
            }
        });
        ticker.start(5);
        const auto error = QCoro::waitFor(SettingsSuite::writeValue(suite, QStringLiteral("a"), 2));
        ticker.stop();
        if (!released)
            ::close(holder);
        QCOMPARE(error, std::nullopt);
        QVERIFY2(released, qPrintable(QString::number(ticks)));
        QCOMPARE(suite.value(QStringLiteral("a")).toInt(), 2);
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
