#include "FakeCloudflare.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

namespace Tallyglass::Test {

namespace {

constexpr int waitMs = 5000;

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

FakeCloudflare::Answer FakeCloudflare::Answer::withRows(QJsonArray rows, int delayMs)
{
    Answer answer;
    answer.rows = std::move(rows);
    answer.delayMs = delayMs;
    return answer;
}

FakeCloudflare::Answer FakeCloudflare::Answer::json(QJsonValue body, int status)
{
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

FakeCloudflare::Answer FakeCloudflare::Answer::rawBody(QByteArray body, int status)
{
    Answer answer;
    answer.status = status;
    answer.raw = std::move(body);
    return answer;
}

FakeCloudflare::Answer FakeCloudflare::Answer::errors(const QStringList &messages, int status)
{
    QJsonArray list;
    for (const auto &message : messages) {
        QJsonObject error { { "path", QJsonArray { "viewer" } } };
        if (!message.isEmpty())
            error["message"] = message;
        list.append(error);
    }
    return json(QJsonObject { { "data", QJsonValue::Null }, { "errors", list } }, status);
}

FakeCloudflare::Answer FakeCloudflare::Answer::withStatus(int code)
{
    Answer answer;
    answer.status = code;
    return answer;
}

QJsonObject FakeCloudflare::Answer::toJson() const
{
    QJsonObject rule { { "status", status } };
    // Bytes that are not UTF-8 text (a compressed body) travel in base64.
    if (raw && QString::fromUtf8(*raw).toUtf8() == *raw)
        rule["raw"] = QString::fromUtf8(*raw);
    else if (raw)
        rule["rawBase64"] = QString::fromLatin1(raw->toBase64());
    else if (!body.isUndefined())
        rule["body"] = body;
    else if (rows)
        rule["rows"] = *rows;
    if (delayMs >= 0)
        rule["delayMs"] = delayMs;
    if (drop)
        rule["drop"] = true;
    if (dripMs > 0)
        rule["dripMs"] = dripMs;
    if (chunkedBytes > 0)
        rule["chunkedBytes"] = double(chunkedBytes);
    QJsonObject extra;
    for (const auto &[name, value] : headers)
        extra[name] = value;
    if (!extra.isEmpty())
        rule["headers"] = extra;
    return rule;
}

QString FakeCloudflare::Request::header(const QString &name) const
{
    return headers.value(name.toLower());
}

QJsonObject FakeCloudflare::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString FakeCloudflare::Request::graphqlQuery() const
{
    return json().value("query").toString();
}

QString FakeCloudflare::Request::dataset() const
{
    static const QRegularExpression pattern("rows: (\\w+)\\(");
    return pattern.match(graphqlQuery()).captured(1);
}

FakeCloudflare::FakeCloudflare(std::optional<TlsFiles> tls)
    : m_network(std::make_unique<QNetworkAccessManager>())
{
    m_process.setProgram(QStringLiteral(TALLYGLASS_FAKE_CLOUDFLARE_PATH));
    if (tls)
        m_process.setArguments({ QStringLiteral("--tls"), tls->certificate, tls->key });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(waitMs)) {
        m_error = m_process.errorString();
        return;
    }
    QByteArray output;
    static const QRegularExpression portLine(
        "^PORT (\\d+)\\n", QRegularExpression::MultilineOption);
    static const QRegularExpression tlsPortLine(
        "^TLSPORT (\\d+)\\n", QRegularExpression::MultilineOption);
    while (m_port == 0 && m_process.waitForReadyRead(waitMs)) {
        output += m_process.readAllStandardOutput();
        const auto text = QString::fromUtf8(output);
        if (const auto match = portLine.match(text); match.hasMatch())
            m_port = match.captured(1).toUShort();
        if (const auto match = tlsPortLine.match(text); match.hasMatch())
            m_tlsPort = match.captured(1).toUShort();
    }
    if (m_port == 0)
        m_error = "the fake printed no port: " + QString::fromUtf8(output);
}

FakeCloudflare::~FakeCloudflare()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(waitMs)) {
        m_process.kill();
        m_process.waitForFinished(waitMs);
    }
}

bool FakeCloudflare::isRunning() const
{
    return m_port != 0 && m_process.state() == QProcess::Running;
}

QString FakeCloudflare::defaultAccountID()
{
    return QStringLiteral("0123456789abcdef0123456789abcdef");
}

QUrl FakeCloudflare::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QUrl FakeCloudflare::graphqlUrl() const
{
    return QUrl(baseUrl().toString() + "/client/v4/graphql");
}

QUrl FakeCloudflare::tlsGraphqlUrl(const QString &host) const
{
    if (m_tlsPort == 0)
        return {};
    return QUrl(QStringLiteral("https://%1:%2/client/v4/graphql").arg(host).arg(m_tlsPort));
}

QUrl FakeCloudflare::accountsUrl() const
{
    return QUrl(baseUrl().toString() + "/client/v4/accounts");
}

std::optional<QByteArray> FakeCloudflare::control(
    const QByteArray &method, const QString &path, const QByteArray &body)
{
    if (!isRunning())
        return std::nullopt;
    QNetworkRequest request(QUrl(baseUrl().toString() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    auto *reply = m_network->sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    std::optional<QByteArray> answer;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        answer = reply->readAll();
    else
        m_error = reply->errorString();
    reply->abort();
    reply->deleteLater();
    return answer;
}

bool FakeCloudflare::sendScript()
{
    return control("POST", "/__fake/script", compact(m_script)).has_value();
}

bool FakeCloudflare::answerGraphQL(
    const QString &dataset, const Answer &answer, const QString &queryContains)
{
    auto rule = answer.toJson();
    if (!dataset.isEmpty())
        rule["dataset"] = dataset;
    if (!queryContains.isEmpty())
        rule["queryContains"] = queryContains;
    auto rules = m_script.value("graphql").toArray();
    rules.append(rule);
    m_script["graphql"] = rules;
    return sendScript();
}

bool FakeCloudflare::answerAccounts(const Answer &answer, const QString &queryContains)
{
    auto rule = answer.toJson();
    if (!queryContains.isEmpty())
        rule["queryContains"] = queryContains;
    auto rules = m_script.value("accounts").toArray();
    rules.append(rule);
    m_script["accounts"] = rules;
    return sendScript();
}

bool FakeCloudflare::answerBilling(const Answer &answer)
{
    auto rules = m_script.value("billing").toArray();
    rules.append(answer.toJson());
    m_script["billing"] = rules;
    return sendScript();
}

QJsonObject FakeCloudflare::documentedBillingAnswer()
{
    QFile file(QStringLiteral(TALLYGLASS_BILLING_SAMPLE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool FakeCloudflare::setDefaultDelay(int ms)
{
    m_script["defaultDelayMs"] = ms;
    return sendScript();
}

bool FakeCloudflare::holdUntil(int count, int capMs)
{
    m_script["hold"] = QJsonObject { { "count", count }, { "capMs", capMs } };
    return sendScript();
}

bool FakeCloudflare::setScript(const QJsonObject &script)
{
    m_script = script;
    return sendScript();
}

bool FakeCloudflare::reset()
{
    m_script = {};
    return control("POST", "/__fake/reset").has_value();
}

QList<FakeCloudflare::Request> FakeCloudflare::requests()
{
    QList<Request> list;
    const auto answer = control("GET", "/__fake/requests");
    if (!answer)
        return list;
    for (const auto &element : QJsonDocument::fromJson(*answer).array()) {
        const auto item = element.toObject();
        Request request;
        request.method = item.value("method").toString();
        request.path = item.value("path").toString();
        request.query = item.value("query").toString();
        const auto headers = item.value("headers").toObject();
        for (auto it = headers.begin(); it != headers.end(); ++it)
            request.headers.insert(it.key(), it.value().toString());
        request.body = item.value("body").toString().toUtf8();
        request.connection = item.value("connection").toInt();
        request.arrivedMs = item.value("arrivedMs").toDouble();
        if (item.contains("answeredMs"))
            request.answeredMs = item.value("answeredMs").toDouble();
        if (item.contains("status"))
            request.status = item.value("status").toInt();
        list.append(request);
    }
    return list;
}

QJsonObject FakeCloudflare::stats()
{
    const auto answer = control("GET", "/__fake/stats");
    return answer ? QJsonDocument::fromJson(*answer).object() : QJsonObject();
}

std::unique_ptr<FakeCloudflare> FakeCloudflare::start(
    QString &error, const QString &resourceFolder, const QString &appGroup)
{
    auto fake = std::make_unique<FakeCloudflare>();
    if (!fake->isRunning()) {
        error = QStringLiteral("The fake Cloudflare did not start: ") + fake->errorString();
        return nullptr;
    }
    if (!resourceFolder.isEmpty()
        && !fake->useResourceFolder(resourceFolder, appGroup, QString())) {
        error = QStringLiteral("Couldn't write the resource folder ") + resourceFolder;
        return nullptr;
    }
    return fake;
}

bool FakeCloudflare::useResourceFolder(const QString &folder, const QString &appGroup,
    const QString &keychainGroup, const QString &dashboardURL)
{
    if (!QDir().mkpath(folder))
        return false;
    const QJsonObject info { { "CFBundleIdentifier", "dev.tallyglass" },
        { "CFUAppGroup", appGroup }, { "CFUKeychainGroup", keychainGroup },
        { "CFUAPIBaseURL", baseUrl().toString() }, { "CFUDashboardURL", dashboardURL } };
    QFile infoFile(QDir(folder).filePath("Info.json"));
    if (!infoFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || infoFile.write(QJsonDocument(info).toJson()) < 0)
        return false;
    infoFile.close();
    const auto limits = QDir(folder).filePath("Limits.json");
    QFile::remove(limits);
    if (!QFile::copy(QStringLiteral(TALLYGLASS_SOURCE_RESOURCE_DIR "/Limits.json"), limits))
        return false;
    return qputenv("TALLYGLASS_RESOURCE_DIR", QFile::encodeName(folder));
}

} // namespace Tallyglass::Test
