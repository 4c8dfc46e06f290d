/*
 * Checks how usage settings and their tokens are loaded, saved and changed when accounts are
 * switched, added or removed. The settings are one JSON document under the key "settings" in the
 * shared store, while tokens are kept apart under keys of their own; loading joins the two into
 * one UsageSettings value. Tests prepare the store with storeDocument and storeToken, or with
 * threeAccounts, run an AccountStore operation to its end, and compare both the returned value and
 * what is stored. Most run in the plain-file mode that init sets; the last two switch to the
 * keyring mode to make the tokens unreachable.
 */
#include "AccountStore.h"
#include "CloudflareClient.h"
#include "SharedStore.h"
#include "Storage.h"
#include "TestResources.h"
#include "TokenStore.h"
#include "UsageSettings.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>
#include <qcorotask.h>

using namespace Tallyglass;

Q_DECLARE_METATYPE(Tallyglass::UsageSettings)

namespace {

// The first letters differ, and threeAccounts builds its token names from them.
const QString idA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString idB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString idC = QStringLiteral("cccccccccccccccccccccccccccccccc");

// Stores the bytes as given, without going through UsageSettings, so a test can also plant old or
// damaged documents.
void storeDocument(const QByteArray &document)
{
    QVERIFY(!Storage::fromEnvironment().shared.setData(QStringLiteral("settings"), document));
}

// Gives the raw JSON, so checks do not depend on how UsageSettings decodes it. Nothing stored and
// text that does not parse both come out as an empty object.
QJsonObject storedDocument()
{
    const auto data = Storage::fromEnvironment().shared.data(QStringLiteral("settings"));
    return data ? QJsonDocument::fromJson(*data).object() : QJsonObject();
}

// Looks only under the account's own key, without the fallback to the legacy token. An empty
// result means that the account has no token of its own, even if loading would find it one.
QString storedToken(const QString &accountID)
{
    return QCoro::waitFor(
        TokenStore::read(Storage::fromEnvironment().shared, TokenPlace::accountKey(accountID)))
        .token;
}

// Takes a full account key and not an ID, so that it can write the legacy token as well.
void storeToken(const QString &token, const QString &accountKey)
{
    QVERIFY(
        !QCoro::waitFor(TokenStore::save(Storage::fromEnvironment().shared, token, accountKey)));
}

// Loads from the store anew, which shows what an operation has really written rather than what it
// returned.
UsageSettings loadNow()
{
    return QCoro::waitFor(AccountStore::load(Storage::fromEnvironment().shared));
}

SavedAccount account(const QString &id, const QString &name, const QString &worker, Plan plan)
{
    return SavedAccount { id, name, worker, plan };
}

// A is current (Worker "api", paid), B and C are remembered with tokens of their own.
UsageSettings threeAccounts()
{
    // The current account's Worker and plan stand both at the top level and in its saved entry,
    // and the two agree. The token field stays empty, since tokens are written separately below.
    UsageSettings settings { idA, {}, QStringLiteral("api"), Plan::Paid,
        { account(idA, QStringLiteral("Acme"), QStringLiteral("api"), Plan::Paid),
            account(idB, QStringLiteral("Beta"), QString(), Plan::Free),
            account(idC, QStringLiteral("Core"), QStringLiteral("edge"), Plan::Paid) } };
    // Gives token-a, token-b and token-c, so a mixed-up account shows in the token's name.
    for (const auto &id : { idA, idB, idC })
        storeToken(QStringLiteral("token-") + id.left(1), TokenPlace::accountKey(id));
    // Returns the loaded value and not the one built above, so apiToken is already filled with
    // token-a and the value knows what was loaded.
    storeDocument(settings.toDocument());
    return loadNow();
}

} // namespace

// Loading, saving and the account operations, with tokens in the settings file.
class UsageSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. Tests in the keyring mode do not need to switch
    // back at their end, as the next one starts here.
    void init()
    {
        QDir(Storage::fromEnvironment().folder).removeRecursively();
        QVERIFY(Test::useKeychainGroup(QString()));
    }

    // A first start is not an error: the defaults come back, the token does not count as
    // unavailable, and no settings file is created just by looking.
    void nothingStoredLoadsDefaults()
    {
        const auto settings = loadNow();
        QCOMPARE(settings, UsageSettings());
        QVERIFY(!settings.tokenUnavailable());
        QVERIFY(!QFile::exists(Storage::fromEnvironment().shared.filePath()));
    }

    // An older document has no savedAccounts. Loading makes one entry from the current account,
    // with the ID as its name because no name was stored.
    void documentFromBeforeSavedAccounts()
    {
        storeDocument(
            R"({"accountID":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","workerScript":"","plan":"paid"})");
        const auto before = Storage::fromEnvironment().shared.values();
        const auto settings = loadNow();
        QCOMPARE(settings.accountID, idA);
        QCOMPARE(settings.plan, Plan::Paid);
        QCOMPARE(settings.savedAccounts, (QList { account(idA, idA, QString(), Plan::Paid) }));
        QCOMPARE(settings.accountName(), idA);
        // Loading writes nothing.
        QCOMPARE(Storage::fromEnvironment().shared.values(), before);
    }

    void damagedSettingsAreReportedAndKeptAside_data()
    {
        // The first and third documents are valid JSON and fail at decoding: one has a plan that
        // is not known, the other a saved account without its workerScript. A single bad entry
        // makes the whole document count as damaged.
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("unknown plan")
            << QByteArray(R"({"accountID":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","plan":"team"})");
        QTest::newRow("truncated") << QByteArray("{\"accountID\":\"aaaa");
        QTest::newRow("saved account without Worker")
            << QByteArray(R"({"savedAccounts":[{"id":"a","name":"a","plan":"free"}]})");
    }

    // Damage must not stop the program or go unnoticed: loading falls back to the defaults and
    // says so in stored and storedProblem. The next save then writes a good document.
    void damagedSettingsAreReportedAndKeptAside()
    {
        QFETCH(QByteArray, document);
        storeDocument(document);
        const auto suite = Storage::fromEnvironment().shared;
        // Taken before anything is loaded or saved, to compare with the copy put aside later.
        const auto before = QFile(suite.filePath()).exists() ? suite.values() : QJsonObject();
        auto settings = loadNow();
        QCOMPARE(settings, UsageSettings());
        QCOMPARE(settings.stored, UsageSettings::Stored::Damaged);
        QCOMPARE(settings.storedProblem,
            QStringLiteral("The settings file %1 is damaged: its settings do not decode.")
                .arg(suite.filePath()));
        settings.accountID = idB;
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedDocument().value("accountID").toString(), idB);
        QCOMPARE(UsageSettings::loadDocument(Storage::fromEnvironment().shared).stored,
            UsageSettings::Stored::Fine);
        // The damaged settings are kept, as they were, beside the new ones.
        const auto copies = suite.damagedCopies();
        // Exactly one copy is expected, with the same values as the damaged file had before the
        // save.
        QCOMPARE(copies.size(), 1);
        QCOMPARE(SettingsSuite(copies.first()).values(), before);
    }

    // One save goes to two places: the token to the token store, the rest to the document. The
    // document is searched for the token's text, which would also catch it under an unexpected
    // name.
    void saveRemembersAndNeverStoresTheToken()
    {
        UsageSettings settings;
        settings.accountID = idA;
        settings.apiToken = QStringLiteral("token-secret");
        settings.workerScript = QStringLiteral("api");
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedToken(idA), QStringLiteral("token-secret"));
        const auto document = Storage::fromEnvironment().shared.data(QStringLiteral("settings"));
        QVERIFY(document && !document->contains("token-secret"));
        // The value passed in had no saved accounts. Saving adds the current one, so what is
        // loaded equals the input after rememberCurrentAccount, with the ID for a name and the
        // default plan, Free.
        auto expected = settings;
        expected.rememberCurrentAccount();
        QCOMPARE(loadNow(), expected);
        QCOMPARE(expected.savedAccounts,
            (QList { account(idA, idA, QStringLiteral("api"), Plan::Free) }));
    }

    // Clearing apiToken and saving deletes the stored token; if it were merely skipped, token-a
    // would come back at the next load.
    void emptiedTokenIsDeleted()
    {
        auto settings = threeAccounts();
        QCOMPARE(settings.apiToken, QStringLiteral("token-a"));
        settings.apiToken.clear();
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedToken(idA), QString());
        QVERIFY(!loadNow().isConfigured());
    }

    // Loading attaches the legacy token to an account without one of its own, but does not copy
    // it. The copy under the account's key is made by the next save, even if just the plan was
    // changed.
    void legacyTokenIsAttachedThenMigrated()
    {
        storeToken(QStringLiteral("legacy"), TokenPlace::legacyAccountKey());
        storeDocument(R"({"accountID":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})");
        auto settings = loadNow();
        QCOMPARE(settings.apiToken, QStringLiteral("legacy"));
        QVERIFY(settings.isConfigured());
        QCOMPARE(storedToken(idA), QString());
        settings.plan = Plan::Paid;
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedToken(idA), QStringLiteral("legacy"));
        // The legacy token stays the fallback of other accounts.
        QCOMPARE(QCoro::waitFor(TokenStore::tokenForAccount(Storage::fromEnvironment().shared, idB))
                     .token,
            QStringLiteral("legacy"));
    }

    // Worker, plan and token all have to follow the account. B has an empty Worker and the Free
    // plan, so anything carried over from A, with "api" and Paid, would show.
    void switchingAndReturning()
    {
        auto settings = threeAccounts();
        settings = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, settings, idB));
        QCOMPARE(settings.accountID, idB);
        QCOMPARE(settings.workerScript, QString());
        QCOMPARE(settings.plan, Plan::Free);
        QCOMPARE(settings.apiToken, QStringLiteral("token-b"));
        QCOMPARE(settings.accountName(), QStringLiteral("Beta"));
        settings = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, settings, idA));
        QCOMPARE(settings.workerScript, QStringLiteral("api"));
        QCOMPARE(settings.plan, Plan::Paid);
        QCOMPARE(settings.apiToken, QStringLiteral("token-a"));
    }

    // The edits are made to the value alone and are not saved first. Switching has to write them
    // into A's entry before it takes over C's, or they would be lost on the way back.
    void switchingRemembersTheAccountLeft()
    {
        auto settings = threeAccounts();
        settings.workerScript = QStringLiteral("changed");
        settings.plan = Plan::Free;
        settings = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, settings, idC));
        settings = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, settings, idA));
        QCOMPARE(settings.workerScript, QStringLiteral("changed"));
        QCOMPARE(settings.plan, Plan::Free);
        QCOMPARE(settings.accountName(), QStringLiteral("Acme"));
    }

    // An ID that is not among the saved accounts leaves A current with its token. The edited plan
    // is still written into A's saved entry.
    void switchingToAnUnknownAccount()
    {
        auto settings = threeAccounts();
        settings.plan = Plan::Free;
        const auto switched = QCoro::waitFor(AccountStore::switchAccount(
            Storage::fromEnvironment().shared, settings, QStringLiteral("x")));
        QCOMPARE(switched.accountID, idA);
        QCOMPARE(switched.savedAccounts.first().plan, Plan::Free);
        QCOMPARE(switched.apiToken, QStringLiteral("token-a"));
    }

    // A is not in the list, so the first one listed, B, becomes current. B is known and keeps its
    // own Worker and plan, taking just the new name. C is new after the removal below, so it gets
    // no Worker and the plan that was current, A's Paid.
    void addingAccountsNotIncludingTheCurrentOne()
    {
        auto settings = threeAccounts();
        settings.savedAccounts.removeLast();
        const QList<CloudflareClient::Account> listed { { idB, QStringLiteral("Beta Inc") },
            { idC, QStringLiteral("Core Ltd") } };
        const auto change = QCoro::waitFor(AccountStore::addAccounts(
            Storage::fromEnvironment().shared, settings, listed, QStringLiteral("new-token")));
        QCOMPARE(change.error, std::nullopt);
        const auto &added = change.settings;
        QCOMPARE(added.accountID, idB);
        QCOMPARE(added.workerScript, QString());
        QCOMPARE(added.plan, Plan::Free); // B's own remembered plan
        QCOMPARE(added.apiToken, QStringLiteral("new-token"));
        QCOMPARE(added.savedAccounts,
            (QList { account(idA, QStringLiteral("Acme"), QStringLiteral("api"), Plan::Paid),
                account(idB, QStringLiteral("Beta Inc"), QString(), Plan::Free),
                account(idC, QStringLiteral("Core Ltd"), QString(), Plan::Paid) }));
        // The new token goes to each listed account, replacing the token-c still stored for C. A
        // was not listed and keeps its own.
        QCOMPARE(storedToken(idB), QStringLiteral("new-token"));
        QCOMPARE(storedToken(idC), QStringLiteral("new-token"));
        QCOMPARE(storedToken(idA), QStringLiteral("token-a"));
    }

    // Starts without saved accounts, so A has to be remembered before B replaces it. B takes over
    // A's plan but not its Worker, which belongs to A alone.
    void addingNewAccountsTakesTheCurrentPlan()
    {
        UsageSettings settings;
        settings.accountID = idA;
        settings.workerScript = QStringLiteral("api");
        settings.plan = Plan::Paid;
        const QList<CloudflareClient::Account> listed { { idB, QStringLiteral("Beta") },
            { idC, QStringLiteral("Core") } };
        const auto added
            = QCoro::waitFor(AccountStore::addAccounts(Storage::fromEnvironment().shared, settings,
                                 listed, QStringLiteral("t")))
                  .settings;
        QCOMPARE(added.accountID, idB);
        QCOMPARE(added.workerScript, QString());
        QCOMPARE(added.plan, Plan::Paid);
        QCOMPARE(added.savedAccounts.first(), account(idA, idA, QStringLiteral("api"), Plan::Paid));
    }

    // When the current account is in the list it stays current, with its Worker and plan, and
    // takes the new name and token. Known accounts are updated in place, so there are still three.
    void addingAccountsIncludingTheCurrentOne()
    {
        const auto settings = threeAccounts();
        const QList<CloudflareClient::Account> listed { { idA, QStringLiteral("Acme Corp") },
            { idB, QStringLiteral("Beta") } };
        const auto added
            = QCoro::waitFor(AccountStore::addAccounts(Storage::fromEnvironment().shared, settings,
                                 listed, QStringLiteral("new-token")))
                  .settings;
        QCOMPARE(added.accountID, idA);
        QCOMPARE(added.workerScript, QStringLiteral("api"));
        QCOMPARE(added.plan, Plan::Paid);
        QCOMPARE(added.apiToken, QStringLiteral("new-token"));
        QCOMPARE(added.accountName(), QStringLiteral("Acme Corp"));
        QCOMPARE(added.savedAccounts.size(), 3);
    }

    // The first remaining account, B, takes over with its own token. A's token is deleted, and
    // loading again gives the returned value, so the change is already saved.
    void removingTheCurrentAccount()
    {
        const auto settings = threeAccounts();
        const auto change = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idA));
        QCOMPARE(change.error, std::nullopt);
        QCOMPARE(change.settings.accountID, idB);
        QCOMPARE(change.settings.apiToken, QStringLiteral("token-b"));
        QCOMPARE(change.settings.savedAccounts,
            (QList { account(idB, QStringLiteral("Beta"), QString(), Plan::Free),
                account(idC, QStringLiteral("Core"), QStringLiteral("edge"), Plan::Paid) }));
        QCOMPARE(storedToken(idA), QString());
        QCOMPARE(loadNow(), change.settings);
    }

    // Removing an account that is not current deletes its entry and token and leaves the current
    // account and B's token alone.
    void removingAnotherAccount()
    {
        const auto settings = threeAccounts();
        const auto change = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idC));
        QCOMPARE(change.settings.accountID, idA);
        QCOMPARE(change.settings.savedAccounts.size(), 2);
        QCOMPARE(storedToken(idC), QString());
        QCOMPARE(storedToken(idB), QStringLiteral("token-b"));
        QCOMPARE(loadNow(), change.settings);
    }

    // A has no token of its own here and lives on the legacy one. Removing it must delete the
    // legacy token too, or the next load could pick it up again.
    void removingTheLastAccountResets()
    {
        storeToken(QStringLiteral("legacy"), TokenPlace::legacyAccountKey());
        storeDocument(R"({"accountID":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","plan":"paid"})");
        const auto settings = loadNow();
        QCOMPARE(settings.apiToken, QStringLiteral("legacy"));
        const auto change = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idA));
        QCOMPARE(change.error, std::nullopt);
        QCOMPARE(change.settings, UsageSettings());
        QCOMPARE(QCoro::waitFor(TokenStore::read(
                     Storage::fromEnvironment().shared, TokenPlace::legacyAccountKey())),
            TokenRead::absent());
        // The document is not removed but replaced by the one that default settings produce.
        QCOMPARE(storedDocument(), QJsonDocument::fromJson(UsageSettings().toDocument()).object());
        QCOMPARE(loadNow(), UsageSettings());
    }

    // Changes the current account in three ways in a row: a switch to C, an addition that makes B
    // current, and the removal of B. Whichever account is current afterwards must have a saved
    // entry that agrees with the top-level Worker and plan.
    void currentAccountIsAlwaysRemembered()
    {
        auto settings = threeAccounts();
        settings = QCoro::waitFor(
            AccountStore::switchAccount(Storage::fromEnvironment().shared, settings, idC));
        const QList<CloudflareClient::Account> listed { { idB, QStringLiteral("Beta") } };
        settings = QCoro::waitFor(AccountStore::addAccounts(Storage::fromEnvironment().shared,
                                      settings, listed, QStringLiteral("t")))
                       .settings;
        settings = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idB))
                       .settings;
        for (const auto &remembered : settings.savedAccounts) {
            if (remembered.id == settings.accountID) {
                QCOMPARE(remembered.workerScript, settings.workerScript);
                QCOMPARE(remembered.plan, settings.plan);
                return;
            }
        }
        QFAIL("the current account is not remembered");
    }

    // loadedToken records what was loaded and is not part of the value, so it counts neither in
    // the comparison nor in the hash; equal values must have equal hashes. The token itself does
    // count.
    void equalityLeavesOutWhereTheTokenCameFrom()
    {
        auto loaded = threeAccounts();
        auto copy = loaded;
        copy.loadedToken = {};
        QCOMPARE(copy, loaded);
        QCOMPARE(qHash(copy), qHash(loaded));
        copy.apiToken = QStringLiteral("other");
        QVERIFY(copy != loaded);
    }

    // In the secret-store mode with no Secret Service at all.
    void unreadableTokenIsReportedAndKept()
    {
        // Stores the tokens in the settings file first. After the switch to the keyring mode they
        // are still there, but loading no longer looks at them.
        threeAccounts();
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        auto settings = loadNow();
        QCOMPARE(settings.accountID, idA);
        QCOMPARE(settings.apiToken, QString());
        QVERIFY(settings.tokenUnavailable());
        QVERIFY(!settings.isConfigured());
        // A plan change saves without touching the token.
        settings.plan = Plan::Free;
        // Saving succeeds although the token store cannot be reached, because an empty apiToken
        // after a failed read does not mean that the user cleared it.
        QCOMPARE(QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings)),
            std::nullopt);
        QCOMPARE(storedDocument().value("plan").toString(), QStringLiteral("free"));
        // Back in the plain-file mode, to see that the save did not delete the token there.
        QVERIFY(Test::useKeychainGroup(QString()));
        QCOMPARE(storedToken(idA), QStringLiteral("token-a"));
    }

    // A token typed in by the user has to be stored, and here that fails. The document must then
    // stay as it was, including its plan, so that settings and token do not get out of step.
    void failedTokenSaveWritesNothing()
    {
        threeAccounts();
        const auto before = storedDocument();
        QVERIFY(Test::useKeychainGroup(QStringLiteral("dev.tallyglass")));
        auto settings = loadNow();
        settings.apiToken = QStringLiteral("typed-in");
        settings.plan = Plan::Free;
        const auto error
            = QCoro::waitFor(AccountStore::save(Storage::fromEnvironment().shared, settings));
        QVERIFY(error);
        QCOMPARE(error->kind(), StoreError::Kind::NoSecretService);
        QCOMPARE(storedDocument(), before);
        // Account operations that fail leave the value as it was.
        const QList<CloudflareClient::Account> listed { { idB, QStringLiteral("Beta") } };
        // Both operations have to change a token: adding stores one for B, removing deletes B's.
        // When that fails, the settings passed in come back unchanged, with the typed-in token, so
        // nothing the user entered is lost.
        const auto added = QCoro::waitFor(AccountStore::addAccounts(
            Storage::fromEnvironment().shared, settings, listed, QStringLiteral("t")));
        QVERIFY(added.error);
        QCOMPARE(added.settings, settings);
        const auto removed = QCoro::waitFor(
            AccountStore::removeAccount(Storage::fromEnvironment().shared, settings, idB));
        QVERIFY(removed.error);
        QCOMPARE(removed.settings, settings);
        QCOMPARE(storedDocument(), before);
    }
};

// Builds a main function without a GUI, which these tests do not need; the event loop it provides
// is what the waitFor calls run on.
QTEST_GUILESS_MAIN(UsageSettingsTest)
#include "tst_usagesettings.moc"
