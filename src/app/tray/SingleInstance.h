#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace Tallyglass {

// Keeps one tray app per user session. The first instance owns the session
// bus name dev.tallyglass.Tray (or, without a bus, a local socket in the
// runtime folder); a later one asks it to show its panel and quits.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "dev.tallyglass.Tray")

public:
    // bus: normally the session bus; a disconnected one selects the socket.
    explicit SingleInstance(QDBusConnection bus, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running instance. Otherwise the
    // running one was asked to show its panel.
    bool claim();

    static QString serviceName();
    // The socket used without a session bus.
    static QString socketPath();

public Q_SLOTS:
    // Called by a later instance.
    Q_SCRIPTABLE void Show();

Q_SIGNALS:
    // Another launch asked for the panel.
    void showRequested();

private:
    bool claimBus();
    bool claimSocket();

    QDBusConnection m_bus;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace Tallyglass
