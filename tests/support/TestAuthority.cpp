#include "TestAuthority.h"

#include <QFile>
#include <QProcess>

namespace Tallyglass::Test {

namespace {

// Runs openssl with these arguments in folder; its error output, or empty.
QString openssl(const QString &folder, const QStringList &arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("openssl"), arguments);
    if (!tool.waitForFinished(60000))
        return QStringLiteral("openssl: ") + tool.errorString();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString::fromLocal8Bit(tool.readAll());
    return {};
}

} // namespace

QString makeCertificates(const QString &folder, const QStringList &names)
{
    QStringList alternatives;
    for (const auto &name : names)
        alternatives << QStringLiteral("DNS:") + name;
    QFile extensions(folder + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return extensions.errorString();
    extensions.write("subjectAltName = " + alternatives.join(QStringLiteral(", ")).toLatin1()
        + "\n"
          "extendedKeyUsage = serverAuth\n"
          "basicConstraints = critical, CA:FALSE\n");
    extensions.close();
    const QList<QStringList> steps {
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
            "-days", "2", "-subj", "/CN=Tallyglass test authority", "-addext",
            "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign" },
        { "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
            "-subj", "/CN=" + names.value(0) },
        { "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext" },
    };
    for (const auto &step : steps) {
        if (const auto error = openssl(folder, step); !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace Tallyglass::Test
