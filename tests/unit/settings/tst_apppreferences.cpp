#include "AppPreferences.h"
#include "ScratchMount.h"
#include "UtcCalendar.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Tallyglass;

namespace {

// A preferences file as the application has written it so far.
const auto fixturePath = QStringLiteral(TALLYGLASS_FIXTURE_DIR "/tallyglass.json");

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

using Write = std::function<std::optional<StoreError>(AppPreferences &)>;

} // namespace

Q_DECLARE_METATYPE(Write)

class AppPreferencesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_scratch;

    QString copyOfFixture()
    {
        const auto path = m_scratch.filePath(QStringLiteral("copy.json"));
        QFile::remove(path);
        return QFile::copy(fixturePath, path) ? path : QString();
    }

private Q_SLOTS:
    // Files written before the preferences had a class of their own read the same.
    void readsAnExistingFile()
    {
        const auto path = copyOfFixture();
        QVERIFY(!path.isEmpty());
        AppPreferences preferences { SettingsSuite(path) };
        QCOMPARE(preferences.menuBarShowsPercent(), false);
        QCOMPARE(preferences.welcomeSeen(), true);
        QCOMPARE(preferences.automaticUpdateChecks(), false);
        QCOMPARE(preferences.lastUpdateCheck(), UtcCalendar::at(QDate(2026, 12, 16), QTime(9, 0)));
        QCOMPARE(preferences.announcedUpdateVersion(), QStringLiteral("1.10.0"));
        QCOMPARE(preferences.alerts(), (AlertPreferences { false, 0.5, false, 25 }));
    }

    void missingFileReadsTheDefaults()
    {
        AppPreferences preferences { SettingsSuite(
            m_scratch.filePath(QStringLiteral("none.json"))) };
        QCOMPARE(preferences.menuBarShowsPercent(), true);
        QCOMPARE(preferences.welcomeSeen(), false);
        QCOMPARE(preferences.automaticUpdateChecks(), true);
        QVERIFY(!preferences.lastUpdateCheck().isValid());
        QCOMPARE(preferences.announcedUpdateVersion(), QString());
        QCOMPARE(preferences.alerts(), AlertPreferences {});
    }

    // Each setter writes the key and the JSON type the file has always had.
    void writesTheSameKeys()
    {
        const auto path = m_scratch.filePath(QStringLiteral("written.json"));
        QFile::remove(path);
        AppPreferences preferences { SettingsSuite(path) };
        QSignalSpy percent(&preferences, &AppPreferences::menuBarShowsPercentChanged);
        QSignalSpy alerts(&preferences, &AppPreferences::alertsChanged);
        QCOMPARE(preferences.setMenuBarShowsPercent(false), std::nullopt);
        QCOMPARE(preferences.setWelcomeSeen(true), std::nullopt);
        QCOMPARE(preferences.setAutomaticUpdateChecks(false), std::nullopt);
        QCOMPARE(preferences.setLastUpdateCheck(UtcCalendar::at(QDate(2026, 12, 16), QTime(9, 0))),
            std::nullopt);
        QCOMPARE(preferences.setAnnouncedUpdateVersion(QStringLiteral("1.10.0")), std::nullopt);
        QCOMPARE(preferences.setAlertsEnabled(false), std::nullopt);
        QCOMPARE(preferences.setAlertThreshold(0.5), std::nullopt);
        QCOMPARE(preferences.setSpikeAlerts(false), std::nullopt);
        QCOMPARE(preferences.setChargeBudgetUSD(25), std::nullopt);
        QCOMPARE(percent.size(), 1);
        QCOMPARE(alerts.size(), 4);

        auto expected = readObject(fixturePath);
        expected.remove(QStringLiteral("alertsSent")); // the alert engine's own
        QCOMPARE(readObject(path), expected);
    }

    // Each preference is a property whose change signal follows every write
    // of it, and only its own.
    void writeSignalsItsProperty_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<Write>("write");
        QTest::addColumn<QVariant>("value");
        const auto checked = UtcCalendar::at(QDate(2026, 12, 16), QTime(9, 0));
        QTest::newRow("percentage")
            << QStringLiteral("menuBarShowsPercent")
            << Write([](auto &p) { return p.setMenuBarShowsPercent(false); }) << QVariant(false);
        QTest::newRow("welcome") << QStringLiteral("welcomeSeen")
                                 << Write([](auto &p) { return p.setWelcomeSeen(true); })
                                 << QVariant(true);
        QTest::newRow("automatic checks")
            << QStringLiteral("automaticUpdateChecks")
            << Write([](auto &p) { return p.setAutomaticUpdateChecks(false); }) << QVariant(false);
        QTest::newRow("last check")
            << QStringLiteral("lastUpdateCheck")
            << Write([checked](auto &p) { return p.setLastUpdateCheck(checked); })
            << QVariant(checked);
        QTest::newRow("announced")
            << QStringLiteral("announcedUpdateVersion")
            << Write([](auto &p) { return p.setAnnouncedUpdateVersion(QStringLiteral("1.10.0")); })
            << QVariant(QStringLiteral("1.10.0"));
        QTest::newRow("alerts") << QStringLiteral("alertsEnabled")
                                << Write([](auto &p) { return p.setAlertsEnabled(false); })
                                << QVariant(false);
        QTest::newRow("threshold")
            << QStringLiteral("alertThreshold")
            << Write([](auto &p) { return p.setAlertThreshold(0.5); }) << QVariant(0.5);
        QTest::newRow("spikes") << QStringLiteral("spikeAlerts")
                                << Write([](auto &p) { return p.setSpikeAlerts(false); })
                                << QVariant(false);
        QTest::newRow("budget") << QStringLiteral("chargeBudgetUSD")
                                << Write([](auto &p) { return p.setChargeBudgetUSD(25); })
                                << QVariant(25.0);
    }

    void writeSignalsItsProperty()
    {
        QFETCH(QString, property);
        QFETCH(Write, write);
        QFETCH(QVariant, value);
        const auto path = m_scratch.filePath(QStringLiteral("signalled.json"));
        QFile::remove(path);
        AppPreferences preferences { SettingsSuite(path) };
        const auto *meta = preferences.metaObject();
        const auto written = meta->property(meta->indexOfProperty(qPrintable(property)));
        QVERIFY(written.hasNotifySignal());
        QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const auto signal = meta->property(i).notifySignal();
            spies.append({ QString::fromLatin1(signal.name()),
                std::make_shared<QSignalSpy>(&preferences, signal) });
        }

        QCOMPARE(write(preferences), std::nullopt);
        QCOMPARE(written.read(&preferences), value);
        const auto own = QString::fromLatin1(written.notifySignal().name());
        for (const auto &[name, spy] : spies)
            QCOMPARE(spy->size() > 0, name == own);
    }

    // A write that fails says why, changes nothing and signals nothing.
    void failedWriteSaysWhy()
    {
        Test::ScratchMount mount;
        const auto folder = m_scratch.filePath(QStringLiteral("mounted"));
        if (!mount.mount(folder, 64 * 1024))
            QSKIP(qPrintable(mount.errorText()));
        const auto path = folder + QStringLiteral("/tallyglass.json");
        QVERIFY(QFile::copy(fixturePath, path));
        AppPreferences preferences { SettingsSuite(path) };
        QSignalSpy percent(&preferences, &AppPreferences::menuBarShowsPercentChanged);
        QSignalSpy alerts(&preferences, &AppPreferences::alertsChanged);
        QVERIFY2(mount.setReadOnly(true), qPrintable(mount.errorText()));

        const QList<std::pair<const char *, std::function<std::optional<StoreError>()>>> writes {
            { "percentage", [&] { return preferences.setMenuBarShowsPercent(true); } },
            { "welcome", [&] { return preferences.setWelcomeSeen(false); } },
            { "automatic checks", [&] { return preferences.setAutomaticUpdateChecks(true); } },
            { "last check",
                [&] { return preferences.setLastUpdateCheck(QDateTime::currentDateTimeUtc()); } },
            { "announced", [&] { return preferences.setAnnouncedUpdateVersion({}); } },
            { "alerts", [&] { return preferences.setAlertsEnabled(true); } },
            { "threshold", [&] { return preferences.setAlertThreshold(0.9); } },
            { "spikes", [&] { return preferences.setSpikeAlerts(true); } },
            { "budget", [&] { return preferences.setChargeBudgetUSD(0); } },
        };
        for (const auto &[name, write] : writes) {
            const auto error = write();
            QVERIFY2(error, name);
            QVERIFY2(error->message().startsWith(QStringLiteral("Couldn't write %1: ").arg(path)),
                qPrintable(error->message()));
        }
        mount.setReadOnly(false);
        QCOMPARE(readObject(path), readObject(fixturePath));
        QCOMPARE(percent.size(), 0);
        QCOMPARE(alerts.size(), 0);
    }
};

QTEST_GUILESS_MAIN(AppPreferencesTest)
#include "tst_apppreferences.moc"
