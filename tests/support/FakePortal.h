#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

namespace Tallyglass::Test {

// The desktop portal's Settings interface, holding org.freedesktop.appearance
// color-scheme, on a session-bus connection of its own: version 2 answers
// ReadOne; version 1 knows Read only, which wraps the value twice.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // scheme: 0 no preference, 1 dark, 2 light.
    explicit FakePortal(uint scheme, int version = 2);
    ~FakePortal() override;

    // Takes the portal's name on the bus.
    bool start();
    // Leaves the bus.
    void stop();
    // Sets a value and sends SettingChanged for it.
    void change(const QString &group, const QString &key, uint value);
    void setColorScheme(uint scheme);

    int reads() const { return m_reads; }

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &group, const QString &key);
    QDBusVariant Read(const QString &group, const QString &key);

private:
    QDBusVariant value(const QString &group, const QString &key);

    QDBusConnection m_bus;
    uint m_scheme;
    int m_version;
    int m_reads = 0;
};

} // namespace Tallyglass::Test
