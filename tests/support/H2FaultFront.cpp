#include "H2FaultFront.h"

#include <QDeadlineTimer>
#include <QFile>

namespace Tallyglass::Test {

H2FaultFront::H2FaultFront(
    quint16 backendPort, const QString &certificate, const QString &key, const QString &fault)
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const auto portFile = m_folder.filePath(QStringLiteral("port"));
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(TALLYGLASS_H2_FAULT_FRONT_PATH), QStringLiteral("--cert"), certificate,
            QStringLiteral("--key"), key, QStringLiteral("--backend-port"),
            QString::number(backendPort), QStringLiteral("--port-file"), portFile,
            QStringLiteral("--fault"), fault });
    // The script writes the file whole, by a rename, once it listens.
    const QDeadlineTimer deadline(20000);
    while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            m_port = file.readAll().trimmed().toUShort();
            return;
        }
        m_process.waitForFinished(20);
    }
    m_error = QStringLiteral("the HTTP/2 fault front did not start: ") + m_process.errorString();
    m_process.kill();
    m_process.waitForFinished(5000);
}

H2FaultFront::~H2FaultFront()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QUrl H2FaultFront::baseUrl() const
{
    return QUrl(QStringLiteral("https://localhost:%1").arg(m_port));
}

} // namespace Tallyglass::Test
