#pragma once

#include "ColorSchemeSource.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace Tallyglass {

// The freedesktop portal's org.freedesktop.appearance color-scheme, read over
// D-Bus (ReadOne, or Read on portals before version 2) when the portal is on
// the bus and followed through its SettingChanged signal. No preference until
// the portal has answered, or without a portal.
class PortalColorScheme : public ColorSchemeSource
{
    Q_OBJECT

public:
    explicit PortalColorScheme(QDBusConnection bus, QObject *parent = nullptr);
    ~PortalColorScheme() override;

    ColorScheme colorScheme() const override { return m_scheme; }

    // Asks the portal again (done at construction and whenever it joins the bus).
    void read();

private Q_SLOTS:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void follow();
    void readWith(const QString &method);
    void update(const QVariant &value);

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    ColorScheme m_scheme = ColorScheme::NoPreference;
};

} // namespace Tallyglass
