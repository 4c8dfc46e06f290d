#include "TrayIcon.h"

#include "SettingsSuite.h"
#include "TrayIconImage.h"
#include "UsageStore.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace Tallyglass {

bool trayShowsPercent()
{
    const auto value = SettingsSuite::standard().value(QStringLiteral("menuBarShowsPercent"));
    return value.isBool() ? value.toBool() : true;
}

TrayIcon::TrayIcon(UsageStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(store, &UsageStore::snapshotChanged, this, &TrayIcon::redraw);
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::show()
{
    if (!isAvailable())
        return false;
    if (m_icon)
        return true;
    m_menu = std::make_unique<QMenu>();
    m_menu->addAction(QStringLiteral("Refresh"), this, &TrayIcon::refreshRequested);
    m_menu->addAction(QStringLiteral("Settings…"), this, &TrayIcon::settingsRequested);
    m_menu->addAction(
        QStringLiteral("Open the Cloudflare dashboard"), this, &TrayIcon::dashboardRequested);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Quit Tallyglass"), this, &TrayIcon::quitRequested);

    m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](auto reason) {
        if (reason != QSystemTrayIcon::Trigger)
            return;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            m_clickedAt = QRect(QCursor::pos(), QSize(1, 1));
        Q_EMIT activated();
    });
    redraw();
    m_icon->show();
    return true;
}

bool TrayIcon::isShown() const
{
    return m_icon && m_icon->isVisible();
}

TrayLabel TrayIcon::label() const
{
    return TrayLabel::of(m_store ? m_store->snapshot() : std::nullopt, trayShowsPercent());
}

QRect TrayIcon::anchor() const
{
    if (m_icon && m_icon->geometry().isValid())
        return m_icon->geometry();
    return m_clickedAt;
}

void TrayIcon::redraw()
{
    if (!m_icon)
        return;
    const auto current = label();
    const auto color = QGuiApplication::palette().color(QPalette::WindowText);
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64 })
        icon.addPixmap(QPixmap::fromImage(trayIconImage(current, size, color)));
    m_icon->setIcon(icon);
    m_icon->setToolTip(current.tooltip);
}

} // namespace Tallyglass
