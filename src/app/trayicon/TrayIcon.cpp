#include "TrayIcon.h"

#include "AppPreferences.h"
#include "DisplayRules.h"
#include "TrayIconImage.h"
#include "TrayItem.h"
#include "UsageStore.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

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

TrayIcon::TrayIcon(UsageStore *store, AppPreferences *preferences, std::unique_ptr<TrayItem> item,
    DesktopSession session, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_item(std::move(item))
    , m_session(session)
{
    addAction(tr("Show Usage"), &TrayIcon::showRequested);
    addAction(tr("Refresh"), &TrayIcon::refreshRequested);
    addAction(tr("Settings…"), &TrayIcon::settingsRequested);
    addAction(tr("Open the Cloudflare dashboard"), &TrayIcon::dashboardRequested);
    addAction({}, nullptr);
    addAction(tr("Quit Tallyglass"), &TrayIcon::quitRequested);
    m_item->setMenu(m_actions);
    connect(m_item.get(), &TrayItem::shownChanged, this, &TrayIcon::shownChanged);
    connect(m_item.get(), &TrayItem::activated, this, &TrayIcon::clicked);
    connect(m_item.get(), &TrayItem::secondaryActivated, this, &TrayIcon::refreshRequested);
    connect(m_item.get(), &TrayItem::menuRequested, this, [this](QPoint position) {
        noteClick(position);
        Q_EMIT showRequested();
    });
    connect(m_item.get(), &TrayItem::activationTokenProvided, this,
        [this](const QString &token) { m_activationToken = token; });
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

QString TrayIcon::takeActivationToken()
{
    return std::exchange(m_activationToken, {});
}

void TrayIcon::clicked(QPoint position)
{
    noteClick(position);
    Q_EMIT activated();
}

// Hosts that do not say where the icon is send (0, 0). X11 also tells where
// the pointer is, in its own pixels; on Wayland only the host knows, in the
// compositor's logical coordinates, Qt's own (Plasma sends the pointer's
// position there too).
void TrayIcon::noteClick(QPoint position)
{
    if (m_session.isX11())
        m_clickedAt = QRect(position.isNull() ? QCursor::pos() : fromNative(position), QSize(1, 1));
    else
        m_clickedAt = position.isNull() ? QRect() : QRect(position, QSize(1, 1));
}

void TrayIcon::redraw()
{
    const auto current = label();
    QList<QImage> sizes;
    for (int size : { 16, 22, 24, 32, 48, 64 })
        sizes.append(trayIconImage(current, size));
    m_item->setIcon(sizes);
    // Where the tray draws the label (GNOME's does), the figure is text of
    // the bar's own font and colour.
    m_item->setLabel(current.text, current.text.isEmpty() ? QString() : percentText(1));
    m_item->setToolTip(current.tooltip, {});
}

} // namespace Tallyglass
