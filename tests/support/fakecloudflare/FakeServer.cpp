#include "FakeServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>

namespace Tallyglass::Fake {

namespace {

QByteArray compact(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

QByteArray problem(const QString &message)
{
    return compact(QJsonObject { { "success", false },
        { "errors", QJsonArray { QJsonObject { { "code", 7000 }, { "message", message } } } } });
}

} // namespace

FakeServer::FakeServer(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_holdCap.setSingleShot(true);
    connect(&m_holdCap, &QTimer::timeout, this, [this] { releaseHeld("cap"); });
    connect(&m_server, &QTcpServer::newConnection, this, [this] { acceptConnections(&m_server); });
    connect(&m_tlsServer, &QTcpServer::pendingConnectionAvailable, this,
        [this] { acceptConnections(&m_tlsServer); });
}

bool FakeServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

bool FakeServer::listenTls(
    quint16 port, const QString &certificateFile, const QString &keyFile, QString *errorText)
{
    QFile certificate(certificateFile);
    QFile key(keyFile);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        *errorText = QStringLiteral("cannot read the certificate or key");
        return false;
    }
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
    configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
    if (configuration.localCertificate().isNull() || configuration.privateKey().isNull()) {
        *errorText = QStringLiteral("the certificate or key is not valid PEM");
        return false;
    }
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_tlsServer.setSslConfiguration(configuration);
    if (!m_tlsServer.listen(QHostAddress::LocalHost, port)) {
        *errorText = m_tlsServer.errorString();
        return false;
    }
    return true;
}

double FakeServer::nowMs() const
{
    return double(m_clock.nsecsElapsed()) / 1e6;
}

void FakeServer::acceptConnections(QTcpServer *server)
{
    while (auto *socket = server->nextPendingConnection()) {
        auto *connection = new HttpConnection(socket, m_nextConnection++, this);
        connect(connection, &HttpConnection::requestReceived, this, &FakeServer::handle);
        connect(connection, &HttpConnection::streamed, this,
            [this](qint64 bytes) { m_streamedBytes += bytes; });
    }
}

void FakeServer::handle(HttpConnection *connection, const HttpRequest &request)
{
    if (request.path.startsWith("/__fake/"))
        handleControl(connection, request);
    else
        handleApi(connection, request);
}

void FakeServer::handleControl(HttpConnection *connection, const HttpRequest &request)
{
    const bool post = request.method == "POST";
    if (post && request.path == "/__fake/script") {
        QJsonParseError parseError;
        const auto document = QJsonDocument::fromJson(request.body, &parseError);
        QString error = parseError.errorString();
        const auto script = document.isObject() ? FakeScript::fromJson(document.object(), &error)
                                                : std::optional<FakeScript>();
        if (!script) {
            connection->respond(400, compact(QJsonObject { { "error", error } }));
            return;
        }
        releaseHeld("script");
        m_script = *script;
        m_arrivedSinceScript = 0;
        m_holdReleasedBy.clear();
        connection->respond(200, R"({"ok":true})");
    } else if (post && request.path == "/__fake/reset") {
        reset();
        connection->respond(200, R"({"ok":true})");
    } else if (request.method == "GET" && request.path == "/__fake/requests") {
        connection->respond(200, compact(recordJson()));
    } else if (request.method == "GET" && request.path == "/__fake/stats") {
        connection->respond(200, compact(statsJson()));
    } else {
        connection->respond(404, problem("unknown control request"));
    }
}

namespace {

// /client/v4/accounts/<id>/billable-usage
bool isBillingPath(const QString &path)
{
    return path.startsWith(QLatin1String("/client/v4/accounts/"))
        && path.endsWith(QLatin1String("/billable-usage"));
}

} // namespace

void FakeServer::handleApi(HttpConnection *connection, const HttpRequest &request)
{
    m_record.append(Entry { request, connection->id(), nowMs(), {}, {} });
    Pending pending { connection, m_record.size() - 1, {}, false };
    const bool graphql = request.path == "/client/v4/graphql";
    const bool accounts = request.path == "/client/v4/accounts";
    if (graphql && request.method == "POST") {
        const auto query = QJsonDocument::fromJson(request.body).object().value("query").toString();
        pending.answer = m_script.graphqlAnswer(query);
    } else if (accounts && request.method == "GET") {
        pending.answer = m_script.accountsAnswer(request.query);
    } else if (isBillingPath(request.path) && request.method == "GET") {
        // Answered beside the usage queries, never held nor counted with them.
        pending.answer = m_script.billingAnswer(request.query);
        schedule(pending);
        return;
    } else {
        const int status = graphql || accounts ? 405 : 404;
        pending.answer
            = FakeAnswer { status, problem("No route for that URI"), {}, 0, false, 0, 0 };
        schedule(pending);
        return;
    }
    pending.counted = true;
    m_apiConnections.insert(connection->id());
    m_maxInFlight = std::max(m_maxInFlight, ++m_inFlight);
    ++m_arrivedSinceScript;
    const int holdCount = m_script.holdCount();
    if (holdCount > 0 && m_holdReleasedBy.isEmpty()) {
        m_held.append(pending);
        if (m_arrivedSinceScript >= holdCount)
            releaseHeld("count");
        else if (!m_holdCap.isActive())
            m_holdCap.start(m_script.holdCapMs());
        return;
    }
    schedule(pending);
}

void FakeServer::releaseHeld(const QString &reason)
{
    m_holdCap.stop();
    if (m_script.holdCount() > 0 && m_holdReleasedBy.isEmpty())
        m_holdReleasedBy = reason;
    const auto held = std::exchange(m_held, {});
    for (const auto &pending : held)
        schedule(pending);
}

void FakeServer::schedule(Pending pending)
{
    if (pending.answer.delayMs <= 0) {
        deliver(pending);
        return;
    }
    QTimer::singleShot(pending.answer.delayMs, this, [this, pending] { deliver(pending); });
}

void FakeServer::deliver(const Pending &pending)
{
    if (pending.entry < m_record.size()) {
        auto &entry = m_record[pending.entry];
        if (!entry.answeredMs) {
            entry.answeredMs = nowMs();
            entry.status = pending.answer.drop ? 0 : pending.answer.status;
            if (pending.counted)
                --m_inFlight;
        }
    }
    if (!pending.connection)
        return;
    const auto &answer = pending.answer;
    if (answer.drop)
        pending.connection->drop();
    else if (answer.chunkedBytes > 0)
        pending.connection->stream(answer.status, answer.chunkedBytes, answer.headers);
    else if (answer.dripMs > 0)
        pending.connection->drip(answer.status, answer.body, answer.headers, answer.dripMs);
    else
        pending.connection->respond(answer.status, answer.body, answer.headers);
}

void FakeServer::reset()
{
    releaseHeld("reset");
    m_script = FakeScript();
    m_record.clear();
    m_arrivedSinceScript = 0;
    m_holdReleasedBy.clear();
    m_inFlight = 0;
    m_maxInFlight = 0;
    m_streamedBytes = 0;
    m_apiConnections.clear();
}

QJsonArray FakeServer::recordJson() const
{
    QJsonArray list;
    for (const auto &entry : m_record) {
        QJsonObject headers;
        for (const auto &[name, value] : entry.request.headers) {
            const auto key = QString::fromUtf8(name).toLower();
            const auto text = QString::fromUtf8(value);
            headers[key] = headers.contains(key) ? headers[key].toString() + ", " + text : text;
        }
        QJsonObject item { { "method", QString::fromUtf8(entry.request.method) },
            { "path", entry.request.path }, { "query", entry.request.query },
            { "headers", headers }, { "body", QString::fromUtf8(entry.request.body) },
            { "connection", entry.connection }, { "arrivedMs", entry.arrivedMs } };
        if (entry.answeredMs)
            item["answeredMs"] = *entry.answeredMs;
        if (entry.status)
            item["status"] = *entry.status;
        list.append(item);
    }
    return list;
}

QJsonObject FakeServer::statsJson() const
{
    return QJsonObject { { "requests", int(m_record.size()) }, { "inFlight", m_inFlight },
        { "maxInFlight", m_maxInFlight }, { "connections", int(m_apiConnections.size()) },
        { "streamedBytes", double(m_streamedBytes) },
        { "holdReleasedBy",
            m_holdReleasedBy.isEmpty() ? QJsonValue() : QJsonValue(m_holdReleasedBy) } };
}

} // namespace Tallyglass::Fake
