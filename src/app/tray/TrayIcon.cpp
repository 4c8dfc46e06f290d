#include "TrayIcon.h"

#include "AppPreferences.h"
#include "TrayIconImage.h"
#include "TrayItem.h"
#include "UsageStore.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace Tallyglass {

namespace {

// A point in the X server's pixels in Qt's coordinates, which differ on a
// screen Qt scales.
QPoint fromNative(QPoint native)
{
    for (auto *screen : QGuiApplication::screens()) {
        const auto logical = screen->geometry();
        const auto ratio = screen->devicePixelRatio();
        if (QRect(logical.topLeft(), logical.size() * ratio).contains(native))
            return logical.topLeft() + (native - logical.topLeft()) / ratio;
    }
    return native;
}

} // namespace

TrayIcon::TrayIcon(
    UsageStore *store, AppPreferences *preferences, std::unique_ptr<TrayItem> item, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_item(std::move(item))
{
    addAction(tr("Refresh"), &TrayIcon::refreshRequested);
    addAction(tr("Settings…"), &TrayIcon::settingsRequested);
    addAction(tr("Open the Cloudflare dashboard"), &TrayIcon::dashboardRequested);
    addAction({}, nullptr);
    addAction(tr("Quit Tallyglass"), &TrayIcon::quitRequested);
    m_item->setMenu(m_actions);
    connect(m_item.get(), &TrayItem::shownChanged, this, &TrayIcon::shownChanged);
    connect(m_item.get(), &TrayItem::activated, this, &TrayIcon::clicked);
    connect(store, &UsageStore::snapshotChanged, this, &TrayIcon::redraw);
    connect(preferences, &AppPreferences::menuBarShowsPercentChanged, this, &TrayIcon::redraw);
    redraw();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::addAction(const QString &text, void (TrayIcon::*signal)())
{
    auto *action = new QAction(text, this);
    action->setSeparator(!signal);
    if (signal)
        connect(action, &QAction::triggered, this, signal);
    m_actions.append(action);
}

void TrayIcon::show()
{
    m_item->start();
}

bool TrayIcon::isShown() const
{
    return m_item->isShown();
}

TrayLabel TrayIcon::label() const
{
    return TrayLabel::of(m_store ? m_store->snapshot() : std::nullopt,
        !m_preferences || m_preferences->menuBarShowsPercent());
}

void TrayIcon::clicked(QPoint position)
{
    // Only X11 places windows where the application asks; hosts that do not
    // say where the icon is send (0, 0).
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_clickedAt = QRect(position.isNull() ? QCursor::pos() : fromNative(position), QSize(1, 1));
    Q_EMIT activated();
}

void TrayIcon::redraw()
{
    const auto current = label();
    QList<QImage> sizes;
    for (int size : { 16, 22, 24, 32, 48, 64 })
        sizes.append(trayIconImage(current, size));
    m_item->setIcon(sizes);
    m_item->setToolTip(current.tooltip, {});
}

} // namespace Tallyglass
