#include "ServeCommand.h"

#include "AccountPoller.h"
#include "AccountToken.h"
#include "ExporterConfig.h"
#include "MetricsServer.h"

#include <QCoreApplication>
#include <QCoroSignal>

namespace Tallyglass::Exporter {

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 64;

// A token file or credential that cannot be used stops the start: nothing
// the exporter does later would make it usable.
QString unusableToken(const ExporterConfig &config)
{
    for (const auto &account : config.accounts) {
        if (account.token.kind == TokenSource::Kind::Keyring)
            continue;
        const bool credential = account.token.kind == TokenSource::Kind::Credential;
        const auto path
            = credential ? AccountToken::credentialPath(account.token.name) : account.token.name;
        if (path.isEmpty())
            return QCoreApplication::translate("ServeCommand",
                "serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.")
                .arg(account.token.name);
        const auto read = AccountToken::readFile(path, credential);
        if (!read.problem.isEmpty())
            return QStringLiteral("serve: ") + read.problem;
    }
    return {};
}

} // namespace

std::optional<ListenAddress> ListenAddress::parse(const QString &text)
{
    const auto colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    auto host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    const bool loopback = host.isEmpty() || host == QLatin1String("localhost");
    const QHostAddress address
        = loopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(host);
    if (address.isNull())
        return std::nullopt;
    return ListenAddress { address, quint16(port) };
}

QCoro::Task<int> serve(Network *network, Storage storage, QString configPath, QString listen,
    QTextStream *out, QTextStream *err)
{
    const auto loaded = ExporterConfig::load(configPath);
    if (const auto *fault = std::get_if<QString>(&loaded)) {
        *err << "serve: " << *fault << '\n';
        co_return exitFailure;
    }
    const auto &config = std::get<ExporterConfig>(loaded);
    if (listen.isEmpty())
        listen = QStringLiteral("127.0.0.1:") + QString::number(defaultPort);
    const auto where = ListenAddress::parse(listen);
    if (!where) {
        *err << QCoreApplication::translate(
            "ServeCommand", "serve: --listen needs HOST:PORT, not '%1'.")
                    .arg(listen)
             << '\n';
        co_return exitUsage;
    }
    if (const auto problem = unusableToken(config); !problem.isEmpty()) {
        *err << problem << '\n';
        co_return exitFailure;
    }
    auto *poller = new AccountPoller(network, std::move(storage), config, qApp);
    auto *server = new MetricsServer(poller, {}, qApp);
    if (!server->listenOn(where->address, where->port)) {
        *err << QCoreApplication::translate("ServeCommand", "serve: cannot listen on %1: %2")
                    .arg(listen, server->errorString())
             << '\n';
        co_return exitFailure;
    }
    const auto host = where->address.protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + where->address.toString() + QLatin1Char(']')
        : where->address.toString();
    *out << QCoreApplication::translate("ServeCommand", "Serving http://%1:%2/metrics")
                .arg(host)
                .arg(server->port())
         << Qt::endl;
    poller->start();
    // Runs until the process is ended.
    co_await qCoro(server, &QObject::destroyed);
    co_return 0;
}

} // namespace Tallyglass::Exporter
