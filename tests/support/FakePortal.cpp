#include "FakePortal.h"

#include <QDBusMessage>

namespace Tallyglass::Test {

namespace {
const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const auto appearance = QStringLiteral("org.freedesktop.appearance");
const auto schemeKey = QStringLiteral("color-scheme");

QString connectionName()
{
    static int count = 0;
    return QStringLiteral("fake-portal-%1").arg(++count);
}
} // namespace

FakePortal::FakePortal(uint scheme, int version)
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName()))
    , m_scheme(scheme)
    , m_version(version)
{ }

FakePortal::~FakePortal()
{
    stop();
}

bool FakePortal::start()
{
    return m_bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots)
        && m_bus.registerService(portalService);
}

void FakePortal::stop()
{
    if (!m_bus.isConnected())
        return;
    m_bus.unregisterService(portalService);
    m_bus.unregisterObject(portalPath);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

void FakePortal::change(const QString &group, const QString &key, uint value)
{
    if (group == appearance && key == schemeKey)
        m_scheme = value;
    auto signal = QDBusMessage::createSignal(
        portalPath, settingsInterface, QStringLiteral("SettingChanged"));
    signal.setArguments({ group, key, QVariant::fromValue(QDBusVariant(value)) });
    m_bus.send(signal);
}

void FakePortal::setColorScheme(uint scheme)
{
    change(appearance, schemeKey, scheme);
}

QDBusVariant FakePortal::ReadOne(const QString &group, const QString &key)
{
    ++m_reads;
    if (m_version < 2) {
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No method ReadOne"));
        return {};
    }
    return value(group, key);
}

QDBusVariant FakePortal::Read(const QString &group, const QString &key)
{
    ++m_reads;
    return QDBusVariant(QVariant::fromValue(value(group, key)));
}

QDBusVariant FakePortal::value(const QString &group, const QString &key)
{
    if (group != appearance || key != schemeKey) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
            QStringLiteral("Requested setting not found"));
        return {};
    }
    return QDBusVariant(m_scheme);
}

} // namespace Tallyglass::Test
