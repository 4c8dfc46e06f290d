// tallyglass-cli connect: the token from standard input, the accounts it sees, and its refusals.
#include "CliFixture.h"
#include "Storage.h"

class CliConnectTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    // No Secret Service in this session (DBUS_SESSION_BUS_ADDRESS=disabled:).
    void headlessConnectNamesTheWayOut()
    {
        useKeyring();
        const auto shipped = infoFile();
        const auto refused = cli({ "connect" }, token.toUtf8());
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err,
            QStringLiteral("No keyring (Secret Service) can be reached in this session. Run "
                           "'tallyglass-cli tokens file' to keep tokens in a file only you can "
                           "read, or pass the token in CLOUDFLARE_API_TOKEN.\n"));
        QVERIFY(!settingsFile().contains(token.toUtf8()));

        const auto chosen = cli({ "tokens", "file" });
        QCOMPARE(chosen.status, 0);
        QCOMPARE(chosen.out,
            QStringLiteral("Tokens are kept in %1, readable by you only.\n")
                .arg(Storage::fromEnvironment().shared.filePath()));
        QCOMPARE(cli({ "connect" }, token.toUtf8()).status, 0);
        QVERIFY(settingsFile().contains(token.toUtf8()));
        const auto permissions = QFile::permissions(Storage::fromEnvironment().shared.filePath());
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        // The installed configuration was not touched.
        QCOMPARE(infoFile(), shipped);

        // Back to the keyring: the choice is the user's, and no token follows.
        QCOMPARE(cli({ "tokens", "keyring" }).out,
            QStringLiteral("Tokens are kept in the keyring (Secret Service).\n"));
        const auto status = cli({ "status" });
        QCOMPARE(status.status, 1);
        QVERIFY2(status.out.contains(QStringLiteral(
                     "Couldn't refresh: No keyring (Secret Service) can be reached in this "
                     "session. Run 'tallyglass-cli tokens file'")),
            qPrintable(status.out));
        // The stored reading of this scope stays on the bar, marked as a problem.
        const auto bar = QJsonDocument::fromJson(cli({ "status", "--waybar" }).out.toUtf8());
        QCOMPARE(bar.object().value("text").toString(), QStringLiteral("0%"));
        QCOMPARE(bar.object().value("class").toString(), QStringLiteral("problem"));
    }

    void connectFromStandardInput()
    {
        const auto run = cli({ "connect" }, "  " + token.toUtf8() + " \n");
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(
                     QStringLiteral("* Fake Account (") + FakeCloudflare::defaultAccountID()),
            qPrintable(run.out));
        const auto requests = m_fake->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/client/v4/accounts"));
        QCOMPARE(requests.first().header(QStringLiteral("Authorization")),
            QStringLiteral("Bearer ") + token);
        QVERIFY(!settingsFile().contains("apiToken\":") || settingsFile().contains("apiToken."));
        QCOMPARE(cli({ "accounts" }).out.count(QLatin1Char('\n')), 1);
    }

    void connectWithoutListing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no account ID")
            << QStringList { "connect" } << 1
            << "This token can't list its accounts (it's a user token). "
               "Pass --account-id with your Account ID, or any dashboard URL "
               "that contains it.\n";
        QTest::newRow("31 digits") << QStringList { "connect", "--account-id", accountB.left(31) }
                                   << 1 << "That doesn't contain a 32-character account ID.\n";
        QTest::newRow("dashboard address") << QStringList { "connect", "--account-id",
            "https://dash.cloudflare.com/" + accountB.toUpper() + "/workers-and-pages" }
                                           << 0 << QString();
    }

    void connectWithoutListing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer({}))));
        const auto run = cli(arguments, token.toUtf8());
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message);
        if (status == 0) {
            QVERIFY(run.out.contains(QStringLiteral("* ") + accountB));
            // The ID was proven with a Worker listing before anything was stored.
            QCOMPARE(
                m_fake->requests().last().dataset(), QStringLiteral("workersInvocationsAdaptive"));
        } else {
            QVERIFY(cli({ "accounts" }).out.isEmpty());
        }
    }

    void failedListing()
    {
        QVERIFY(m_fake->answerAccounts(
            FakeCloudflare::Answer::errors({ QStringLiteral("Invalid API Token") }, 400)));
        const auto run = cli({ "connect" }, token.toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("Couldn't connect: Invalid API Token\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    // A token that could not travel in a header as it is never reaches the
    // server nor the store.
    void unsendableTokenIsUsage_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("header injection") << QByteArray("tok\r\nX-Injected: 1\n");
        QTest::newRow("NUL") << QByteArray("tok\0en\n", 7);
        QTest::newRow("escape sequence") << QByteArray("tok\x1b[31men\n");
        QTest::newRow("non-ASCII") << QByteArray("t\xc3\xb6ken\n");
    }

    void unsendableTokenIsUsage()
    {
        QFETCH(QByteArray, input);
        const auto run = cli({ "connect" }, input);
        QCOMPARE(run.status, 64);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("connect: The token holds control characters")),
            qPrintable(run.err));
        QCOMPARE(m_fake->requests().size(), 0);
        QVERIFY(settingsFile().isEmpty());
    }

    // Names and messages from the server reach the terminal on one line,
    // with no control character left to retitle it or forge lines.
    void serverTextIsShownOnOneLine()
    {
        const auto hostile
            = QStringLiteral("Acme\u001b]0;owned\u0007\n* Forged (%1)").arg(accountB);
        QVERIFY(m_fake->answerAccounts(
            FakeCloudflare::Answer::json(accountsAnswer({ { accountA, hostile } }))));
        const auto shown = QStringLiteral("Acme\ufffd]0;owned\ufffd * Forged (%1)").arg(accountB);
        const auto connected = cli({ "connect" }, token.toUtf8());
        QCOMPARE(connected.status, 0);
        QCOMPARE(connected.out,
            QStringLiteral("Connected:\n* %1 (%2) \u00b7 free \u00b7 all Workers\n")
                .arg(shown, accountA));
        QCOMPARE(cli({ "accounts" }).out,
            QStringLiteral("* %1 (%2) \u00b7 free \u00b7 all Workers\n").arg(shown, accountA));

        QVERIFY(m_fake->answerGraphQL(
            {}, FakeCloudflare::Answer::errors({ QStringLiteral("quota\r\n\u001b[2Jgone") })));
        const auto status = cli({ "status", "--force" });
        QCOMPARE(status.status, 1);
        QVERIFY2(status.out.startsWith(shown + QStringLiteral(" \u00b7 Workers Free")),
            qPrintable(status.out));
        QVERIFY2(status.out.endsWith(QStringLiteral("Couldn't refresh: quota  \ufffd[2Jgone\n")),
            qPrintable(status.out));
        for (const QChar c : connected.out + status.out + status.err)
            QVERIFY(c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() != 0x7f));
    }

    // An answer that is no JSON at all (a portal's or proxy's page) says so,
    // rather than blaming the token.
    void htmlListingIsNotAUserToken()
    {
        auto page = FakeCloudflare::Answer::rawBody("<!DOCTYPE html><html>Sign in</html>");
        page.headers = { { "Content-Type", "text/html; charset=UTF-8" } };
        QVERIFY(m_fake->answerAccounts(page));
        const auto run = cli({ "connect" }, token.toUtf8());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
            QStringLiteral("Couldn't connect: Cloudflare answered HTTP 200 with text/html instead "
                           "of JSON.\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    void emptyTokenIsUsage()
    {
        QCOMPARE(cli({ "connect" }, "  \n").status, 64);
        QCOMPARE(m_fake->requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(CliConnectTest)
#include "tst_cli_connect.moc"
