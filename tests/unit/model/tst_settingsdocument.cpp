#include "UsageSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Tallyglass;

Q_DECLARE_METATYPE(Tallyglass::UsageSettings)

namespace {
const QString idA = QStringLiteral("0123456789abcdef0123456789abcdef");
}

class SettingsDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<UsageSettings>("expected");
        UsageSettings onlyID;
        onlyID.accountID = QStringLiteral("A");
        QTest::newRow("only accountID") << QByteArray(R"({"accountID":"A"})") << true << onlyID;
        QTest::newRow("empty object") << QByteArray("{}") << true << UsageSettings {};
        UsageSettings withToken = onlyID;
        QTest::newRow("stored token ignored")
            << QByteArray(R"({"accountID":"A","apiToken":"secret"})") << true << withToken;
        UsageSettings full { QStringLiteral("A"), {}, QStringLiteral("api"), Plan::Paid,
            { SavedAccount { QStringLiteral("A"), QStringLiteral("Acme"), QStringLiteral("api"),
                Plan::Paid } } };
        QTest::newRow("full") << full.toDocument() << true << full;
        QTest::newRow("team plan") << QByteArray(R"({"plan":"team"})") << false << UsageSettings {};
        QTest::newRow("account without workerScript")
            << QByteArray(R"({"savedAccounts":[{"id":"A","name":"A","plan":"free"}]})") << false
            << UsageSettings {};
        QTest::newRow("account with team plan") << QByteArray(
            R"({"savedAccounts":[{"id":"A","name":"A","workerScript":"","plan":"team"}]})")
                                                << false << UsageSettings {};
        QTest::newRow("accountID number")
            << QByteArray(R"({"accountID":5})") << false << UsageSettings {};
        QTest::newRow("savedAccounts object")
            << QByteArray(R"({"savedAccounts":{}})") << false << UsageSettings {};
        QTest::newRow("not json") << QByteArray("{") << false << UsageSettings {};

        auto cycle = full;
        cycle.cycleDay = 17;
        cycle.savedAccounts.first().cycleDay = 17;
        QTest::newRow("billing cycle from the 17th") << cycle.toDocument() << true << cycle;
        QTest::newRow("from before billing cycles: the 1st")
            << QByteArray(R"({"accountID":"A","workerScript":"api","plan":"paid","savedAccounts":)"
                          R"([{"id":"A","name":"Acme","workerScript":"api","plan":"paid"}]})")
            << true << full;
        for (const auto *bad : { "0", "29", "1.5", "\"3\"", "null" }) {
            QTest::addRow("cycle day %s", bad)
                << QByteArray(R"({"cycleDay":)") + bad + "}" << false << UsageSettings {};
            QTest::addRow("saved account's cycle day %s", bad)
                << QByteArray(R"({"savedAccounts":[{"id":"A","name":"A","workerScript":"",)"
                              R"("plan":"free","cycleDay":)")
                    + bad + "}]}"
                << false << UsageSettings {};
        }
    }

    void decode()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, decodes);
        const auto settings = UsageSettings::fromDocument(document);
        QCOMPARE(bool(settings), decodes);
        if (settings)
            QTEST(*settings, "expected");
    }

    void tokenNeverWritten()
    {
        UsageSettings settings;
        settings.accountID = idA;
        settings.apiToken = QStringLiteral("secret-token");
        const auto document = settings.toDocument();
        QVERIFY(!document.contains("secret-token"));
        const auto object = QJsonDocument::fromJson(document).object();
        QCOMPARE(object.keys(),
            (QStringList { "accountID", "cycleDay", "plan", "savedAccounts", "workerScript" }));
    }

    void derivedValues()
    {
        UsageSettings settings;
        QVERIFY(!settings.isConfigured());
        settings.accountID = idA;
        QVERIFY(!settings.isConfigured());
        settings.apiToken = QStringLiteral("t");
        QVERIFY(settings.isConfigured());
        QCOMPARE(settings.accountName(), idA);
        settings.savedAccounts = { SavedAccount { idA, QStringLiteral("First"), {}, Plan::Free },
            SavedAccount { idA, QStringLiteral("Second"), {}, Plan::Free } };
        QCOMPARE(settings.accountName(), QStringLiteral("First"));
        QCOMPARE(settings.scopeKey(), idA + QStringLiteral("||free"));
        settings.workerScript = QStringLiteral("my-worker");
        settings.plan = Plan::Paid;
        QCOMPARE(settings.scopeKey(), idA + QStringLiteral("|my-worker|paid"));
        // A cycle of its own is a scope of its own; the 1st keeps older snapshots' scope.
        settings.cycleDay = 17;
        QCOMPARE(settings.scopeKey(), idA + QStringLiteral("|my-worker|paid|17"));
    }
};

QTEST_GUILESS_MAIN(SettingsDocumentTest)
#include "tst_settingsdocument.moc"
