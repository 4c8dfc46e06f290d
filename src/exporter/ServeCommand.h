#pragma once

#include "Storage.h"

#include <QCoroTask>
#include <QHostAddress>
#include <QString>
#include <QTextStream>
#include <optional>

namespace Tallyglass {
class Network;
}

namespace Tallyglass::Exporter {

// Where the exporter listens unless told: loopback only. The port lies
// outside Prometheus's registry of exporter ports (9100 to 9999), which has
// no free port left.
constexpr quint16 defaultPort = 10150;

struct ListenAddress
{
    QHostAddress address;
    quint16 port = 0;

    // "ADDRESS:PORT", "[IPv6]:PORT", "localhost:PORT" or ":PORT" (both
    // 127.0.0.1); nothing when it is none of them.
    static std::optional<ListenAddress> parse(const QString &text);
};

// tallyglass-cli serve: the exporter over the files of storage, until the
// process ends; listen empty is loopback on defaultPort. Gives an exit status only when it cannot
// start (one line on err). Its refreshes go through network, the program's.
QCoro::Task<int> serve(Network *network, Storage storage, QString configPath, QString listen,
    QTextStream *out, QTextStream *err);

} // namespace Tallyglass::Exporter
