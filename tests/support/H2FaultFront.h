#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace Tallyglass::Test {

// tests/support/h2fault/h2-fault-front.py on 127.0.0.1: HTTP/2 over TLS in
// front of a plain HTTP/1.1 server on this machine (the fake), failing its
// first client connection in the way fault names ("goaway:N", "refuse:K",
// "close:N", "close-mid:N" or "none"; see the script). Started by the constructor,
// stopped by the destructor.
class H2FaultFront
{
public:
    H2FaultFront(
        quint16 backendPort, const QString &certificate, const QString &key, const QString &fault);
    ~H2FaultFront();
    H2FaultFront(const H2FaultFront &) = delete;
    H2FaultFront &operator=(const H2FaultFront &) = delete;

    bool isRunning() const { return m_port != 0; }
    QString errorString() const { return m_error; }

    // https://localhost:<port>
    QUrl baseUrl() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace Tallyglass::Test
