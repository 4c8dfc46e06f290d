// tallyglass-fake-cloudflare: a local stand-in for Cloudflare's API for tests.
// Usage: tallyglass-fake-cloudflare [--port N] [--tls CERT.pem KEY.pem]
// Prints "PORT <n>" once listening on 127.0.0.1 (with --tls, "TLSPORT <n>"
// before it: the API, not the control interface, over TLS with that
// certificate); exits on SIGTERM or SIGINT,
// or when its standard input (a pipe or terminal) reaches end of file.
// The scripting interface is described in tests/support/FakeCloudflare.h.

#include "FakeServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Quits the application when SIGTERM or SIGINT arrives.
void quitOnSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// Quits the application when standard input closes, if it is a pipe, socket
// or terminal (a background job's /dev/null would end it at once).
void quitOnEndOfInput(QCoreApplication &app)
{
    struct stat info = {};
    if (::fstat(STDIN_FILENO, &info) != 0)
        return;
    if (!S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode) && !::isatty(STDIN_FILENO))
        return;
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app, notifier] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            notifier->setEnabled(false);
            app.quit();
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quint16 port = 0;
    const auto arguments = app.arguments();
    const auto portAt = arguments.indexOf("--port");
    if (portAt > 0 && portAt + 1 < arguments.size())
        port = arguments.at(portAt + 1).toUShort();

    Tallyglass::Fake::FakeServer server;
    if (!server.listen(port)) {
        std::fprintf(stderr, "tallyglass-fake-cloudflare: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const auto tlsAt = arguments.indexOf("--tls");
    if (tlsAt > 0 && tlsAt + 2 < arguments.size()) {
        QString error;
        if (!server.listenTls(0, arguments.at(tlsAt + 1), arguments.at(tlsAt + 2), &error)) {
            std::fprintf(stderr, "tallyglass-fake-cloudflare: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("TLSPORT %u\n", unsigned(server.tlsPort()));
    }
    quitOnSignals(app);
    quitOnEndOfInput(app);
    std::printf("PORT %u\n", unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
