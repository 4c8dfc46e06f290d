#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace Tallyglass {

// Keeps one instance of a program per user session. The first instance owns
// a session bus name (or, without a bus, a local socket of that name in the
// runtime folder); a later one asks it to show itself and quits.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "dev.tallyglass.Instance")

public:
    // The tray app's and the widget host's names.
    static QString trayName();
    static QString widgetsName();

    // bus: normally the session bus; a disconnected one selects the socket.
    SingleInstance(QDBusConnection bus, QString name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running instance. Otherwise the
    // running one was asked to show itself.
    bool claim();

    QString serviceName() const { return m_name; }
    // The socket used without a session bus.
    QString socketPath() const;

public Q_SLOTS:
    // Called by a later instance.
    Q_SCRIPTABLE void Show();

Q_SIGNALS:
    // Another launch asked to be shown.
    void showRequested();

private:
    bool claimBus();
    bool claimSocket();

    QString objectPath() const;

    QDBusConnection m_bus;
    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace Tallyglass
