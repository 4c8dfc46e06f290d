/*
 * Puts an nghttpx child process in front of a local HTTP server and reads back what it logged. The
 * constructor picks a free port, launches nghttpx on it and retries with another port on failure;
 * the port is stored only after a connection succeeded, and that is what marks the object as
 * running. Later queries read the access log afresh from the temporary folder, so they see the
 * requests nghttpx has written by then.
 */
#include "Http2Front.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace Tallyglass::Test {

namespace {

// A port nothing listens on now. nghttpx takes no port 0, so one is chosen
// here and tried; another program could take it in between, hence the retries.
quint16 freePort()
{
    // The probe closes on return, which frees the port for nghttpx.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

} // namespace

Http2Front::Http2Front(quint16 backendPort, const QString &certificate, const QString &key)
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // A success sets m_port and thereby ends the loop. A failed attempt leaves it at 0, so the
    // next one starts with a newly chosen port.
    for (int attempt = 0; attempt < 3 && !isRunning(); ++attempt) {
        const auto port = freePort();
        if (port != 0 && start(port, backendPort, certificate, key))
            m_port = port;
    }
}

bool Http2Front::start(
    quint16 port, quint16 backendPort, const QString &certificate, const QString &key)
{
    // The empty configuration keeps the machine's own nghttpx settings out. The access log format
    // is a contract with log(): three fields without spaces first, and the user agent last because
    // it may contain spaces.
    const QStringList arguments {
        QStringLiteral("--conf=/dev/null"),
        QStringLiteral("--frontend=127.0.0.1,%1").arg(port),
        QStringLiteral("--backend=127.0.0.1,%1").arg(backendPort),
        QStringLiteral("--workers=1"),
        QStringLiteral("--no-ocsp"),
        // The fake answers each connection's requests one at a time.
        QStringLiteral("--backend-connections-per-host=64"),
        QStringLiteral("--accesslog-file=") + m_folder.filePath(QStringLiteral("access.log")),
        QStringLiteral("--accesslog-format=$remote_port $alpn $status $http_user_agent"),
        QStringLiteral("--errorlog-file=") + m_folder.filePath(QStringLiteral("error.log")),
        key,
        certificate,
    };
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("nghttpx"), arguments);
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("nghttpx: ") + m_process.errorString();
        return false;
    }
    // It accepts connections once its worker runs; a failed start ends it.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        if (accepts(port))
            return true;
        // Serves as the pause between attempts, and returns early when nghttpx exits, which then
        // ends the loop.
        m_process.waitForFinished(50);
    }
    QFile errors(m_folder.filePath(QStringLiteral("error.log")));
    m_error = QStringLiteral("nghttpx did not start");
    if (errors.open(QIODevice::ReadOnly))
        m_error += QStringLiteral(": ") + QString::fromLocal8Bit(errors.readAll()).simplified();
    // The process must be gone before returning, because the constructor reuses m_process and
    // QProcess does not start while it is still running.
    m_process.kill();
    m_process.waitForFinished(5000);
    return false;
}

Http2Front::~Http2Front()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QUrl Http2Front::graphqlUrl(const QString &host) const
{
    return QUrl(QStringLiteral("https://%1:%2/client/v4/graphql").arg(host).arg(m_port));
}

QList<Http2Front::Logged> Http2Front::log() const
{
    QList<Logged> result;
    QFile file(m_folder.filePath(QStringLiteral("access.log")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    while (!file.atEnd()) {
        // The line "40312 h2 200 My Agent/1.0" gives connection 40312, protocol h2, status 200
        // and, joined again from the remaining fields, the user agent "My Agent/1.0". Lines with
        // fewer than three fields are skipped.
        const auto fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(' '));
        if (fields.size() < 3)
            continue;
        result.append({ fields.at(0), fields.at(1), fields.at(2).toInt(),
            fields.mid(3).join(QLatin1Char(' ')) });
    }
    return result;
}

qsizetype Http2Front::connections(qsizetype skip) const
{
    QSet<QString> ports;
    // Logged ports 40312, 40312 and 40320 count as 2 connections, or as 1 with skip 2. Skipping
    // past the end gives 0.
    for (const auto &logged : log().mid(skip))
        ports.insert(logged.connection);
    return ports.size();
}

} // namespace Tallyglass::Test
