#include "PortalColorScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace Tallyglass {

namespace {
const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const auto changedSignal = QStringLiteral("SettingChanged");
const auto appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const auto schemeKey = QStringLiteral("color-scheme");
// A portal being started for this call answers within this.
constexpr int readTimeoutMs = 5000;

// Read wraps the value in one more variant than ReadOne does.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject *parent)
    : ColorSchemeSource(parent)
    , m_bus(std::move(bus))
    , m_watcher(portalService, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    if (!m_bus.isConnected())
        return;
    follow();
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &owner) {
            if (owner.isEmpty()) {
                update({});
                return;
            }
            follow();
            read();
        });
    read();
}

void PortalColorScheme::follow()
{
    // A signal match names the portal's owner as it was when made: a portal
    // started later needs a new one.
    m_bus.disconnect(portalService, portalPath, settingsInterface, changedSignal, this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
    m_bus.connect(portalService, portalPath, settingsInterface, changedSignal, this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
}

PortalColorScheme::~PortalColorScheme()
{
    if (m_bus.isConnected())
        m_bus.disconnect(portalService, portalPath, settingsInterface, changedSignal, this,
            SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void PortalColorScheme::read()
{
    readWith(QStringLiteral("ReadOne"));
}

void PortalColorScheme::readWith(const QString &method)
{
    auto message
        = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    message.setArguments({ appearanceGroup, schemeKey });
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, readTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, method](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            if (!reply.isError()) {
                update(reply.value().variant());
                return;
            }
            // Portals before version 2 have Read only.
            if (method == QLatin1String("ReadOne")
                && reply.error().type() == QDBusError::UnknownMethod)
                readWith(QStringLiteral("Read"));
        });
}

void PortalColorScheme::settingChanged(
    const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == appearanceGroup && key == schemeKey)
        update(value.variant());
}

void PortalColorScheme::update(const QVariant &value)
{
    const auto raw = unwrapped(value);
    bool ok = false;
    const uint number = raw.toUInt(&ok);
    const auto scheme = ok && number <= 2 ? ColorScheme(number) : ColorScheme::NoPreference;
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT colorSchemeChanged();
}

} // namespace Tallyglass
