#pragma once

// A local fake of Cloudflare's API, for tests and benchmarks.
//
// THE PROGRAM
// `tallyglass-fake-cloudflare [--port N]` (built into the build's bin/ folder;
// its path reaches C++ code as the compile definition
// TALLYGLASS_FAKE_CLOUDFLARE_PATH) listens on 127.0.0.1, port 0 (any free
// port) unless --port is given, and prints exactly one line "PORT <n>" on
// stdout, flushed, once it accepts connections. It exits on SIGTERM/SIGINT, or
// when its stdin reaches end of file if stdin is a pipe, socket or terminal
// (so a test that closes the pipe, or dies, ends it; a shell background job
// with stdin on /dev/null keeps running until killed). It speaks HTTP/1.1 with
// keep-alive (Content-Length bodies only) and runs on one event loop: delays
// and holds are timers, nothing blocks.
//
// THE API IT FAKES
//   POST /client/v4/graphql   body {"query": "..."}; answered by "graphql" rules
//   GET  /client/v4/accounts  answered by "accounts" rules
//   GET  /client/v4/accounts/<id>/billable-usage  answered by "billing" rules,
//                             never held nor counted in the stats' requests
// Any other path answers 404, a wrong method 405 (both recorded, never held).
// Unmatched graphql requests get 200 {"data":{"viewer":{"accounts":[{"rows":[]}]}},
// "errors":null}; unmatched accounts requests get 200 with "result" holding one
// account {"id": defaultAccountID(), "name": "Fake Account"}; unmatched billing
// requests get 403 with error 9109, as a token without Billing Read does.
//
// THE CONTROL INTERFACE (same port; never recorded)
//   POST /__fake/script    replace the script (JSON below); also releases held
//                          answers and restarts the hold count. 400 if malformed.
//   POST /__fake/reset     empty script, empty record, zeroed stats.
//   GET  /__fake/requests  the record: a JSON list, in arrival order, of
//                          {"method", "path", "query" (without "?"),
//                           "headers" {lower-case name: value, repeats joined
//                           with ", "}, "body" (text), "connection" (number of
//                           the TCP connection, from 1), "arrivedMs" (ms since
//                           the fake started, fractional), "answeredMs" and
//                           "status" (once answered; status 0 = dropped)}.
//   GET  /__fake/stats     {"requests", "inFlight", "maxInFlight" (API requests
//                           received but not yet answered, at most),
//                           "connections" (distinct connections that carried
//                           API requests), "streamedBytes" (body bytes of
//                           chunked answers written), "holdReleasedBy" ("count", "cap",
//                           "script", "reset" or null)}.
// Shell example (script.json holding {"graphql": [{"status": 403}]}):
//   curl -s --data-binary @script.json http://127.0.0.1:$PORT/__fake/script
//
// THE SCRIPT (every key optional)
//   {
//     "graphql":  [rule, ...],   first matching rule wins
//     "accounts": [rule, ...],   first matching rule wins
//     "billing":  [rule, ...],   first matching rule wins
//     "defaultDelayMs": 0,       delay of every answer without its own
//     "hold": {"count": 24, "capMs": 5000}
//   }
// A rule:
//   "dataset":       graphql only: matches a query containing "rows: <dataset>("
//   "queryContains": a substring of the GraphQL query text (graphql) or of the
//                    URL query (accounts), e.g. a window's start time
//   "status":        HTTP status, default 200
//   "body":          any JSON value, sent as the body
//   "raw":           a string sent as the body as-is (malformed answers)
//   "rawBase64":     bytes, in base64, sent as the body as-is (compressed answers)
//   "rows":          graphql shorthand for {"data":{"viewer":{"accounts":[{"rows": rows}]}}}
//                    (without body/raw/rows: the default answer above)
//   "headers":       {"Name": "value"} extra answer headers (e.g. Location)
//   "delayMs":       hold this answer back for so long (timer)
//   "dripMs":        send the body one byte every dripMs (a trickling answer)
//   "chunkedBytes":  instead of a body, a chunked answer of so many spaces,
//                    written only as fast as the client reads (huge answers
//                    without a Content-Length)
//   "drop":          true: close the connection instead of answering (Qt's
//                    HTTP stack then resends the request once or twice, as it
//                    does for a stale kept-alive connection)
// "hold": API answers (graphql and accounts) are held until "count" API
// requests arrived since the script was set, or "capMs" after the first held
// one, whichever comes first; then each is answered after its own delay, and
// later requests are not held. "holdReleasedBy" tells which came first, so a
// test can show that requests were all in flight at once without timing them.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Tallyglass::Test {

// Starts tallyglass-fake-cloudflare as a child process for the lifetime of
// this object and scripts it over its control interface. Calls that talk to
// the fake spin a local event loop until it answers (5 s at most).
class FakeCloudflare
{
public:
    // One scripted answer.
    struct Answer
    {
        int status = 200;
        QJsonValue body = QJsonValue::Undefined; // undefined: the default answer
        std::optional<QByteArray> raw; // sent as-is instead of body
        std::optional<QJsonArray> rows; // GraphQL answer with these rows
        int delayMs = -1; // -1: the script's default delay
        bool drop = false; // close the connection instead of answering
        int dripMs = 0; // > 0: the body trickles out, one byte every dripMs
        qint64 chunkedBytes = 0; // > 0: a chunked answer of so many spaces
        QList<QPair<QString, QString>> headers;

        // 200 with viewer.accounts[0].rows = rows.
        static Answer withRows(QJsonArray rows, int delayMs = -1);
        // A JSON body with a status.
        static Answer json(QJsonValue body, int status = 200);
        // A body sent byte for byte.
        static Answer rawBody(QByteArray body, int status = 200);
        // An "errors" list of objects with these messages (an empty string
        // gives an object without "message"), and no data.
        static Answer errors(const QStringList &messages, int status = 200);
        // Only a status; the body is the default answer.
        static Answer withStatus(int code);

        QJsonObject toJson() const;
    };

    // One recorded request.
    struct Request
    {
        QString method;
        QString path;
        QString query; // URL query without "?"
        QMap<QString, QString> headers; // lower-case names
        QByteArray body;
        int connection = 0;
        double arrivedMs = 0;
        std::optional<double> answeredMs;
        std::optional<int> status;

        // The header's value (name in any case), or empty.
        QString header(const QString &name) const;
        // The body parsed as a JSON object (empty when it is not one).
        QJsonObject json() const;
        // The body's "query" string.
        QString graphqlQuery() const;
        // The dataset after "rows: " in the query, or empty.
        QString dataset() const;
    };

    // A certificate and its private key, PEM files, for serving the API over
    // TLS as well.
    struct TlsFiles
    {
        QString certificate;
        QString key;
    };

    // Starts the program and waits for its port; see isRunning(). With tls,
    // it also serves the API (not the control interface) over TLS.
    explicit FakeCloudflare(std::optional<TlsFiles> tls = std::nullopt);
    // Closes the program's stdin and waits for it to end (killing it after 5 s).
    ~FakeCloudflare();
    FakeCloudflare(const FakeCloudflare &) = delete;
    FakeCloudflare &operator=(const FakeCloudflare &) = delete;

    bool isRunning() const;
    QString errorString() const { return m_error; }

    // The account ID of the default accounts answer.
    static QString defaultAccountID();

    quint16 port() const { return m_port; }
    QUrl baseUrl() const; // http://127.0.0.1:<port>
    QUrl graphqlUrl() const; // baseUrl + /client/v4/graphql
    QUrl accountsUrl() const; // baseUrl + /client/v4/accounts
    // https://<host>:<TLS port>/client/v4/graphql; empty without TLS.
    QUrl tlsGraphqlUrl(const QString &host = QStringLiteral("localhost")) const;

    // Scripting: each call adds to or changes the script kept here and sends
    // it whole; false when the fake refused it or did not answer.
    // A graphql rule; an empty dataset matches every query.
    bool answerGraphQL(
        const QString &dataset, const Answer &answer, const QString &queryContains = {});
    // An accounts rule; queryContains matches the URL query.
    bool answerAccounts(const Answer &answer, const QString &queryContains = {});
    // A billing rule (GET /client/v4/accounts/<id>/billable-usage).
    bool answerBilling(const Answer &answer);
    // The billing answer of fakecloudflare/billable-usage.json, built from
    // the one Cloudflare documents (its source is named inside): $1.40 billed
    // from March 1 to April 1 2025, 12 million Worker requests and 600,000
    // Workflows steps among it.
    static QJsonObject documentedBillingAnswer();
    bool setDefaultDelay(int ms);
    // Holds API answers until count requests arrived, capMs at most.
    bool holdUntil(int count, int capMs);
    // Replaces the script kept here (same JSON form as the control interface).
    bool setScript(const QJsonObject &script);
    QJsonObject script() const { return m_script; }
    // Empty script, record and stats.
    bool reset();

    // The record, parsed; empty when the fake did not answer.
    QList<Request> requests();
    // GET /__fake/stats.
    QJsonObject stats();

    // The set-up a test shares: the fake started and running and, given a
    // resource folder, the programs pointed at it there (useResourceFolder,
    // with an empty keychain group: tokens in the settings file). Nothing
    // when a step failed, with error saying which.
    static std::unique_ptr<FakeCloudflare> start(QString &error, const QString &resourceFolder = {},
        const QString &appGroup = QStringLiteral("dev.tallyglass"));

    // Writes Info.json (CFUAPIBaseURL = baseUrl(), CFUDashboardURL,
    // CFUAppGroup, CFUKeychainGroup as given; empty groups select the
    // plain-file token mode) and a copy of the source tree's
    // resources/Limits.json into folder (created if needed), then points
    // TALLYGLASS_RESOURCE_DIR at it. False when a file could not be written.
    bool useResourceFolder(const QString &folder,
        const QString &appGroup = QStringLiteral("dev.tallyglass"),
        const QString &keychainGroup = QStringLiteral("dev.tallyglass"),
        const QString &dashboardURL = QStringLiteral("https://dash.cloudflare.com"));

private:
    std::optional<QByteArray> control(
        const QByteArray &method, const QString &path, const QByteArray &body = {});
    bool sendScript();

    QProcess m_process;
    std::unique_ptr<QNetworkAccessManager> m_network;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    QString m_error;
    QJsonObject m_script;
};

} // namespace Tallyglass::Test
