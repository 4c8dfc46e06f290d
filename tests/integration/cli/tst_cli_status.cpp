// tallyglass-cli status: the reading in every form, its age, the pace and the run-only settings.
#include "CliFixture.h"
#include "Network.h"
#include "Storage.h"

class CliStatusTest : public CliFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFake(); }
    void cleanup() { stopFake(); }

    void notConnected()
    {
        const auto run = cli({ "status" });
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("Not connected. Run tallyglass-cli connect.\n"));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(cli({ "plan", "paid" }).status, 2);
        QCOMPARE(cli({ "workers" }).status, 2);
        const auto accounts = cli({ "accounts" });
        QCOMPARE(accounts.status, 2);
        QCOMPARE(accounts.err, run.err);
        QVERIFY(accounts.out.isEmpty());
        // The bar keeps its module, with the sentence as its tooltip.
        const auto bar = cli({ "status", "--waybar" });
        QCOMPARE(bar.status, 2);
        QCOMPARE(bar.out.count(QLatin1Char('\n')), 1);
        const auto json = QJsonDocument::fromJson(bar.out.toUtf8()).object();
        QCOMPARE(json.value("class").toString(), QStringLiteral("disconnected"));
        QCOMPARE(json.value("text").toString(), QStringLiteral(" "));
        QCOMPARE(json.value("tooltip").toString(),
            QStringLiteral("Not connected. Run tallyglass-cli connect."));
    }

    void environmentTokenForOneRun_data()
    {
        QTest::addColumn<bool>("withAccountID");
        QTest::newRow("token and account ID") << true;
        QTest::newRow("token alone, one account") << false;
    }

    void environmentTokenForOneRun()
    {
        QFETCH(bool, withAccountID);
        useKeyring();
        QMap<QString, QString> env { { "CLOUDFLARE_API_TOKEN", envToken + "\n" } };
        if (withAccountID)
            env.insert("CLOUDFLARE_ACCOUNT_ID", accountB);
        const auto account = withAccountID ? accountB : FakeCloudflare::defaultAccountID();
        const auto run = cli({ "status", "--json", "--plan", "paid", "--worker", "api" }, {}, env);
        QCOMPARE(run.status, 0);
        const auto json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const auto snapshot = UsageSnapshot::fromJson(json.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->source, account + QStringLiteral("|api|paid"));
        for (const auto &request : m_fake->requests())
            QCOMPARE(request.header(QStringLiteral("Authorization")),
                QStringLiteral("Bearer ") + envToken);
        // Nothing of it was saved: no settings, no token, no snapshot.
        QVERIFY(settingsFile().isEmpty());
        QCOMPARE(cli({ "status" }).status, 2);

        QJsonArray rows;
        rows.append(QJsonObject { { "dimensions", QJsonObject { { "scriptName", "api" } } } });
        QVERIFY(m_fake->answerGraphQL(
            QStringLiteral("workersInvocationsAdaptive"), FakeCloudflare::Answer::withRows(rows)));
        const auto workers = cli({ "workers" }, {}, env);
        QCOMPARE(workers.status, 0);
        QCOMPARE(workers.out, QStringLiteral("api\n"));
        QVERIFY(settingsFile().isEmpty());
    }

    void environmentMistakes_data()
    {
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QString>("apiToken");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("control character in the token")
            << accountA << "abc\u0007def" << 64
            << "CLOUDFLARE_API_TOKEN holds characters a token cannot have.";
        QTest::newRow("not an account ID")
            << "my-account" << envToken << 64
            << "CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.";
        QTest::newRow("account without a stored token")
            << accountA << QString() << 2 << "Not connected. Run tallyglass-cli connect.";
    }

    void environmentMistakes()
    {
        QFETCH(QString, accountID);
        QFETCH(QString, apiToken);
        QFETCH(int, status);
        QFETCH(QString, message);
        const auto run = cli({ "status" }, {},
            { { "CLOUDFLARE_ACCOUNT_ID", accountID }, { "CLOUDFLARE_API_TOKEN", apiToken } });
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message + QLatin1Char('\n'));
        QCOMPARE(m_fake->requests().size(), 0);
    }

    void tokenSeeingSeveralAccountsNeedsAnID()
    {
        QVERIFY(m_fake->answerAccounts(FakeCloudflare::Answer::json(accountsAnswer(
            { { accountA, QStringLiteral("Acme") }, { accountB, QStringLiteral("Beta") } }))));
        const auto run = cli({ "status" }, {}, { { "CLOUDFLARE_API_TOKEN", envToken } });
        QCOMPARE(run.status, 64);
        QCOMPARE(run.err,
            QStringLiteral("CLOUDFLARE_API_TOKEN sees 2 accounts; set CLOUDFLARE_ACCOUNT_ID to "
                           "choose one.\n"));
    }

    void brokenInfoIsAnError_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("no keychain group") << QByteArray(R"({"CFUAppGroup": "dev.tallyglass"})");
        QTest::newRow("API address not a URL")
            << QByteArray(R"({"CFUKeychainGroup": "", "CFUAPIBaseURL": "not a url"})");
    }

    void brokenInfoIsAnError()
    {
        QFETCH(QByteArray, info);
        QFile file(resourceFolder() + QStringLiteral("/Info.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(info);
        file.close();
        for (const auto &arguments : { QStringList { "status" }, QStringList { "connect" } }) {
            const auto run = cli(arguments, token.toUtf8());
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            QVERIFY2(run.err.startsWith(QStringLiteral("Couldn't use ") + file.fileName() + ": "),
                qPrintable(run.err));
        }
        const auto bar = cli({ "status", "--waybar" });
        QCOMPARE(bar.status, 1);
        QCOMPARE(QJsonDocument::fromJson(bar.out.toUtf8()).object().value("class").toString(),
            QStringLiteral("problem"));
        QCOMPARE(m_fake->requests().size(), 0);
        // The token went nowhere.
        const QDir folder(Storage::fromEnvironment().folder);
        for (const auto &name : folder.entryList(QDir::Files)) {
            QFile stored(folder.filePath(name));
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QVERIFY(!stored.readAll().contains(token.toUtf8()));
        }
    }

    void statusForms()
    {
        connectTwoAccounts();
        const auto forced = statusJson({ "--force" });
        QCOMPARE(forced.value("fetched").toBool(), true);
        QCOMPARE(graphqlRequests(), requestsPerRefresh());
        const auto snapshot = UsageSnapshot::fromJson(forced.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->source, accountA + QStringLiteral("||free"));
        QCOMPARE(SharedStore::loadSnapshot(Storage::fromEnvironment().shared), snapshot);
        QCOMPARE(QDateTime::fromString(forced.value("updated").toString(), Qt::ISODate),
            snapshot->fetchedAt.addMSecs(-snapshot->fetchedAt.time().msec()));
        QVERIFY(forced.value("updated").toString().endsWith(QLatin1Char('Z')));

        // A fresh cache answers every form without a request.
        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(
            human.out.startsWith(QStringLiteral("Acme \u00b7 Workers Free \u00b7 all Workers\n")),
            qPrintable(human.out));
        QVERIFY(human.out.contains(QStringLiteral("Within plan\n")));
        const auto waybar = cli({ "status", "--waybar" });
        QCOMPARE(waybar.status, 0);
        QCOMPARE(waybar.out.count(QLatin1Char('\n')), 1);
        const auto bar = QJsonDocument::fromJson(waybar.out.toUtf8()).object();
        QCOMPARE(bar.value("class").toString(), QStringLiteral("ok"));
        QCOMPARE(bar.value("text").toString(), QStringLiteral("0%"));
        const auto prometheus = cli({ "status", "--prometheus" });
        QCOMPARE(prometheus.status, 0);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        QVERIFY(samples.size() > 24);
        QCOMPARE(graphqlRequests(), requestsPerRefresh());
        QCOMPARE(statusJson().value("fetched").toBool(), false);
    }

    // The new rows and Cloudflare's billed figures, end to end: a token that
    // may read billing sees them in every form of status.
    void billedFiguresInEveryForm()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "plan", "paid" }).status, 0);
        using A = FakeCloudflare::Answer;
        QVERIFY(m_fake->answerGraphQL("workflowsAdaptiveGroups",
            A::withRows({ QJsonObject {
                { "sum", QJsonObject { { "stepCount", 600000 }, { "storageRate", 2e8 } } } } })));
        QVERIFY(m_fake->answerBilling(A::json(FakeCloudflare::documentedBillingAnswer())));
        const auto json = statusJson({ "--force" });
        QCOMPARE(json.value("billedPeriod").toObject().value("from").toString(),
            QStringLiteral("2025-03-01T00:00:00Z"));
        const auto snapshot = UsageSnapshot::fromJson(json.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->billedUSD, std::optional(1.4));
        const auto steps = std::find_if(snapshot->values.begin(), snapshot->values.end(),
            [](const MetricValue &value) { return value.id == QLatin1String("workflowSteps"); });
        QVERIFY(steps != snapshot->values.end());
        QCOMPARE(steps->month, std::optional(600000.0));
        QCOMPARE(steps->billed, std::optional(600000.0));
        const auto requests = m_fake->requests();
        const auto billing = std::count_if(
            requests.begin(), requests.end(), [](const FakeCloudflare::Request &request) {
                return request.path.endsWith(QLatin1String("/billable-usage"));
            });
        QCOMPARE(billing, 1);

        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(
            human.out.contains(QRegularExpression(QStringLiteral("Workflows steps +\\S+ +600k"))),
            qPrintable(human.out));
        QVERIFY2(
            human.out.contains(QStringLiteral("Cloudflare billed $1.40 for Mar 1 \u2013 Mar 31\n")),
            qPrintable(human.out));
        const auto prometheus = cli({ "status", "--prometheus" });
        QCOMPARE(prometheus.status, 0);
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        QStringList names;
        for (const auto &sample : samples) {
            if (sample.labels.value("metric") == QLatin1String("workflowSteps")
                || sample.name == QLatin1String("tallyglass_billed_dollars"))
                names.append(sample.name + QLatin1Char(' ') + sample.labels.value("window"));
        }
        names.sort();
        QCOMPARE(names,
            (QStringList { "tallyglass_billed ", "tallyglass_billed_dollars ",
                "tallyglass_limit cycle", "tallyglass_limit_used_ratio cycle",
                "tallyglass_usage cycle", "tallyglass_usage day" }));
    }

    void failingServer()
    {
        connectTwoAccounts();
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        QVERIFY(m_fake->answerGraphQL({}, FakeCloudflare::Answer::withStatus(500)));
        const auto human = cli({ "status", "--force" });
        QCOMPARE(human.status, 1);
        QVERIFY(human.out.endsWith(
            QStringLiteral("Couldn't refresh: Cloudflare answered HTTP 500.\n")));
        const auto json = statusJson({ "--force" });
        QCOMPARE(json.value("problem").toString(), QStringLiteral("Cloudflare answered HTTP 500."));
        QVERIFY(json.contains("snapshot"));
        const auto bar
            = QJsonDocument::fromJson(cli({ "status", "--waybar", "--force" }).out.toUtf8())
                  .object();
        QCOMPARE(bar.value("class").toString(), QStringLiteral("problem"));
    }

    // Where the month is headed, in each form, once the cycle has days
    // enough for a pace: here no usage at all, so the bill is the subscription.
    void statusPace()
    {
        connectTwoAccounts();
        QCOMPARE(
            cli({ "plan", "paid", "--cycle-day", QString::number(cycleDayWithPace()) }).status, 0);
        const auto json = statusJson({ "--force" });
        const auto snapshot = UsageSnapshot::fromJson(json.value("snapshot"));
        QVERIFY(snapshot);
        QCOMPARE(json.value("snapshot").toObject().value("projectedOverageUSD").toDouble(-1), 0.0);
        QCOMPARE(json.value("snapshot").toObject().value("estimatedOverageUSD").toDouble(-1), 0.0);
        int projected = 0; // rows with a limit to reach
        for (const auto &value : json.value("snapshot").toObject().value("values").toArray())
            projected += value.toObject().contains(QStringLiteral("projected"))
                && value.toObject().value(QStringLiteral("limit")).toDouble() > 0;
        QVERIFY(projected > 0);

        const auto human = cli({ "status" });
        QCOMPARE(human.status, 0);
        QVERIFY2(human.out.contains(QStringLiteral("\nOn pace for about $5 by %1\nUpdated ")
                                        .arg(formatShortDate(snapshot->cycle().endDate()))),
            qPrintable(human.out));

        const auto prometheus = cli({ "status", "--prometheus" });
        QList<Test::PrometheusSample> samples;
        QString error;
        QVERIFY2(Test::parsePrometheus(prometheus.out, samples, error), qPrintable(error));
        int ratios = 0;
        bool bill = false;
        for (const auto &sample : std::as_const(samples)) {
            if (sample.name == QLatin1String("tallyglass_limit_projected_ratio")) {
                ++ratios;
                QCOMPARE(sample.value, 0.0);
                QCOMPARE(sample.labels.value("window"), QStringLiteral("cycle"));
            }
            if (sample.name == QLatin1String("tallyglass_projected_overage_dollars")) {
                bill = true;
                QCOMPARE(sample.value, *snapshot->projectedOverageUSD);
            }
        }
        QCOMPARE(ratios, projected);
        QVERIFY(bill);
    }

    // A snapshot stored before KV operations were split and the storage rows
    // were added still decodes and shows; the new rows come with the next
    // refresh.
    void olderSnapshotShowsUntilTheNextRefresh()
    {
        connectTwoAccounts();
        QJsonArray values;
        const QList<std::pair<const char *, const char *>> rows {
            { "workerRequests", "Worker requests" }, { "workerCPUTime", "Worker CPU ms" },
            { "workerErrors", "Worker errors" }, { "doRequests", "DO requests" },
            { "doRowsRead", "DO rows read" }, { "doRowsWritten", "DO rows written" },
            { "doStorage", "DO storage" }, { "kvReads", "KV reads" }, { "kvWrites", "KV writes" },
            { "d1RowsRead", "D1 rows read" }, { "d1RowsWritten", "D1 rows written" },
            { "aiNeurons", "Workers AI neurons" }
        };
        for (const auto &[id, label] : rows) {
            values.append(QJsonObject { { "id", id }, { "label", label }, { "today", 1600 },
                { "month", 1600 }, { "limit", 1000 }, { "unit", "count" } });
        }
        const QJsonObject stored { { "fetchedAt",
                                       toReferenceSeconds(QDateTime::currentDateTimeUtc()) },
            { "plan", "free" }, { "values", values }, { "source", accountA + "||free" } };
        const auto snapshot = UsageSnapshot::fromJson(stored);
        QVERIFY(snapshot);
        SnapshotPublisher::save(Storage::fromEnvironment(), *snapshot);

        const auto cached = cli({ "status" });
        QCOMPARE(cached.status, 0);
        QCOMPARE(graphqlRequests(), 0);
        QVERIFY2(cached.out.contains(QStringLiteral("KV writes ")), qPrintable(cached.out));
        QVERIFY(!cached.out.contains(QStringLiteral("KV deletes")));
        QVERIFY(!cached.out.contains(QStringLiteral("D1 storage")));

        const auto fetched = cli({ "status", "--force" });
        QCOMPARE(fetched.status, 0);
        QVERIFY2(fetched.out.contains(QStringLiteral("KV deletes ")), qPrintable(fetched.out));
        QVERIFY(fetched.out.contains(QStringLiteral("D1 storage ")));
    }

    // A plain status from a fresh stored snapshot in the plain-file mode is
    // answered from the stored files alone, exactly as the full path answers
    // it; every other run takes the full path. The program's answer is
    // compared with both paths called in this process.
    void quickStatusAnswersAsTheFullPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("environmentToken");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("human") << QStringList { "status" } << ""
                               << "" << true << false;
        QTest::newRow("json") << QStringList { "status", "--json" } << ""
                              << "" << true << false;
        QTest::newRow("waybar") << QStringList { "status", "--waybar" } << ""
                                << "" << true << false;
        QTest::newRow("prometheus") << QStringList { "status", "--prometheus" } << ""
                                    << "" << true << false;
        QTest::newRow("min-age") << QStringList { "status", "--min-age", "100000" } << ""
                                 << "" << true << false;
        // Paid, in a cycle with days enough for a pace.
        QTest::newRow("pace, human") << QStringList { "status" } << "pace"
                                     << "" << true << false;
        QTest::newRow("pace, json") << QStringList { "status", "--json" } << "pace"
                                    << "" << true << false;
        QTest::newRow("pace, prometheus") << QStringList { "status", "--prometheus" } << "pace"
                                          << "" << true << false;
        QTest::newRow("stale snapshot") << QStringList { "status" } << "stale"
                                        << "" << false << true;
        QTest::newRow("force") << QStringList { "status", "--force" } << ""
                               << "" << false << true;
        // The clock was set back after the last fetch.
        QTest::newRow("snapshot from the future") << QStringList { "status" } << "future"
                                                  << "" << false << true;
        QTest::newRow("force, snapshot from the future")
            << QStringList { "status", "--force" } << "future"
            << "" << false << true;
        QTest::newRow("plan for this run") << QStringList { "status", "--plan", "paid" } << ""
                                           << "" << false << true;
        QTest::newRow("keyring mode") << QStringList { "status" } << "keyring"
                                      << "" << false << false;
        QTest::newRow("token in the environment")
            << QStringList { "status", "--json" } << "" << envToken << false << false;
        // Blanks are no token, for the quick status as for the full path.
        QTest::newRow("blank token in the environment") << QStringList { "status" } << ""
                                                        << "  " << true << false;
        QTest::newRow("not status") << QStringList { "accounts" } << ""
                                    << "" << false << false;
    }

    void quickStatusAnswersAsTheFullPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, setup);
        QFETCH(QString, environmentToken);
        QFETCH(bool, quick);
        QFETCH(bool, fetches);
        connectTwoAccounts();
        if (setup == QLatin1String("pace"))
            QCOMPARE(
                cli({ "plan", "paid", "--cycle-day", QString::number(cycleDayWithPace()) }).status,
                0);
        QCOMPARE(cli({ "status", "--force" }).status, 0);
        if (setup == QLatin1String("stale") || setup == QLatin1String("future")) {
            auto snapshot = SharedStore::loadSnapshot(Storage::fromEnvironment().shared);
            QVERIFY(snapshot);
            snapshot->fetchedAt
                = snapshot->fetchedAt.addSecs(setup == QLatin1String("stale") ? -3600 : 3600);
            QVERIFY(!Storage::fromEnvironment().shared.setData(
                SharedStore::snapshotKey(), snapshot->toJsonBytes()));
        }
        if (setup == QLatin1String("keyring"))
            useKeyring();
        QMap<QString, QString> environment;
        if (!environmentToken.isEmpty())
            environment.insert(QStringLiteral("CLOUDFLARE_API_TOKEN"), environmentToken);
        const int requestsBefore = int(m_fake->requests().size());
        const int graphqlBefore = graphqlRequests();

        const auto program = cli(arguments, {}, environment);
        QCOMPARE(graphqlRequests() > graphqlBefore, fetches);
        // The full path asks which accounts the token sees.
        QCOMPARE(int(m_fake->requests().size()) > requestsBefore,
            fetches || !environmentToken.trimmed().isEmpty());
        if (fetches)
            return;

        const ScopedVariable variable("CLOUDFLARE_API_TOKEN", environmentToken);
        const auto parsed = Cli::parseCommandLine(arguments);
        QVERIFY(std::holds_alternative<Cli::Command>(parsed));
        const auto &command = std::get<Cli::Command>(parsed);
        QString quickOut;
        QTextStream quickStream(&quickOut);
        const auto storage = Storage::fromEnvironment();
        const auto quickStatus = Cli::QuickStatus::answer(storage, command, quickStream);
        quickStream.flush();
        QCOMPARE(quickStatus.has_value(), quick);
        QString fullOut;
        QString fullErr;
        QTextStream outStream(&fullOut);
        QTextStream errStream(&fullErr);
        Network network;
        const int fullStatus = QCoro::waitFor(
            Cli::runCommand(&network, storage, command, { &outStream, &errStream, {} }));
        outStream.flush();
        errStream.flush();
        QCOMPARE(program.status, fullStatus);
        QCOMPARE(program.out, fullOut);
        QCOMPARE(program.err, fullErr);
        if (setup == QLatin1String("pace"))
            QVERIFY2(fullOut.contains(QRegularExpression(QStringLiteral(
                         "On pace for about|projectedOverageUSD|tallyglass_projected_"
                         "overage_dollars"))),
                qPrintable(fullOut));
        if (quick) {
            QCOMPARE(*quickStatus, fullStatus);
            QCOMPARE(quickOut, fullOut);
            QVERIFY(!fullOut.isEmpty());
        }
    }

    // Every row shows, at zero too, except the products the account does not
    // use (Durable Object duration, R2, Queues, Vectorize), which come with
    // their first usage.
    void statusShowsEveryRowInUse()
    {
        connectTwoAccounts();
        const auto human = cli({ "status", "--force" });
        QCOMPARE(human.status, 0);
        for (const auto &spec : catalog())
            QVERIFY2(human.out.contains(spec.label + QLatin1Char(' ')) == spec.listedUnused,
                qPrintable(human.out));
        QVERIFY(m_fake->answerGraphQL(QStringLiteral("r2OperationsAdaptiveGroups"),
            FakeCloudflare::Answer::withRows(
                { QJsonObject { { "sum", QJsonObject { { "requests", 2500 } } },
                    { "dimensions", QJsonObject { { "actionType", "GetObject" } } } } })));
        const auto used = cli({ "status", "--force" });
        QVERIFY2(used.out.contains(QRegularExpression(
                     QStringLiteral("R2 Class B ops +2\\.5k +2\\.5k +10\\.0M +<1%\n"))),
            qPrintable(used.out));
        QVERIFY(!used.out.contains(QStringLiteral("R2 Class A ops")));
    }
};

QTEST_GUILESS_MAIN(CliStatusTest)
#include "tst_cli_status.moc"
