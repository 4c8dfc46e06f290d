#include "PanelController.h"

#include "LayerShellCorner.h"
#include "PanelPlacement.h"
#include "QmlWindowHost.h"
#include "UsageStore.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace Tallyglass {

namespace {

// Connects a signal the QML declares to a signal or slot of receiver.
void forward(QObject *sender, const char *signal, QObject *receiver, const char *method)
{
    const auto *from = sender->metaObject();
    const auto *to = receiver->metaObject();
    const int signalIndex = from->indexOfSignal(signal);
    const int methodIndex = to->indexOfMethod(method);
    if (signalIndex < 0 || methodIndex < 0) {
        qWarning("Panel: cannot connect %s to %s", signal, method);
        return;
    }
    QObject::connect(sender, from->method(signalIndex), receiver, to->method(methodIndex));
}

// Lays out the items of a window not yet shown, children first, as Qt does
// only once it is shown.
void polishTree(QQuickItem *item)
{
    for (auto *child : item->childItems())
        polishTree(child);
    item->ensurePolished();
}

// A panel shown before its layouts settle grows by a pixel or so after the
// compositor's first configure, and Qt sends the new size hints in commits
// that carry no buffer yet: Mutter warns of a window geometry on a surface
// with no content. Settled first, it maps at its final size.
void settleSize(QQuickWindow *window)
{
    for (int pass = 0; pass < 3; ++pass) {
        const auto before = window->size();
        polishTree(window->contentItem());
        if (window->size() == before)
            return;
    }
}

} // namespace

PanelController::PanelController(UsageStore *store, DesktopSession session, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_session(session)
    , m_popupHost(new QmlWindowHost(
          QStringLiteral("Tallyglass.Panel"), QStringLiteral("MenuBarPanel"), this))
    , m_windowHost(new QmlWindowHost(
          QStringLiteral("Tallyglass.Panel"), QStringLiteral("MenuBarPanel"), this))
{
    for (auto *host : { m_popupHost, m_windowHost }) {
        connect(host, &QmlWindowHost::created, this, &PanelController::connectPanel);
        connect(host, &QmlWindowHost::released, this, [this] { Q_EMIT shownChanged(false); });
    }
}

PanelController::~PanelController() = default;

void PanelController::show(Style style, QRect anchor, const QString &activationToken)
{
    // Qt's Wayland shell takes the token from here at the window's next
    // activation, and clears it.
    if (!activationToken.isEmpty() && m_session.isWayland())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (auto *window = this->window()) {
        window->raise();
        window->requestActivate();
        return;
    }
    const bool popup = style == Style::Popup;
    m_placedByPosition = false;
    auto *screen = screenFor(anchor);
    auto *window
        = hostFor(style)->create({ { QStringLiteral("store"), QVariant::fromValue(m_store.data()) },
            { QStringLiteral("popup"), popup },
            { QStringLiteral("heightLimit"),
                screen ? panelHeightLimit(screen->geometry(), screen->availableGeometry()) : 0 } });
    if (!window)
        return;
    if (popup && screen)
        window->setScreen(screen);
    settleSize(window);
    if (popup && screen)
        place(window, anchor);
    window->show();
    window->requestActivate();
    m_store->startRefresh(300);
    Q_EMIT shownChanged(true);
}

void PanelController::hide()
{
    if (auto *host = openHost())
        host->release();
}

void PanelController::toggle(QRect anchor, const QString &activationToken)
{
    if (isShown())
        hide();
    else
        show(Style::Popup, anchor, activationToken);
}

bool PanelController::isShown() const
{
    return openHost() != nullptr;
}

QQuickWindow *PanelController::window() const
{
    const auto *host = openHost();
    return host ? host->window() : nullptr;
}

QmlWindowHost *PanelController::hostFor(Style style) const
{
    return style == Style::Popup ? m_popupHost : m_windowHost;
}

QmlWindowHost *PanelController::openHost() const
{
    for (auto *host : { m_popupHost, m_windowHost }) {
        if (host->window())
            return host;
    }
    return nullptr;
}

void PanelController::connectPanel(QQuickWindow *window)
{
    // A window the window manager places may land on another screen.
    connect(window, &QWindow::screenChanged, window, [window](QScreen *screen) {
        if (screen)
            window->setProperty(
                "heightLimit", panelHeightLimit(screen->geometry(), screen->availableGeometry()));
    });
    // A panel that grows while open (its first snapshot arriving) stays on
    // the screen.
    connect(window, &QWindow::heightChanged, this, &PanelController::keepPlaced);
    forward(window, "dismissed()", this, "hide()");
    forward(window, "openSettingsRequested()", this, "openSettingsRequested()");
    forward(window, "dashboardRequested()", this, "dashboardRequested()");
    forward(window, "quitRequested()", this, "quitRequested()");
}

QScreen *PanelController::screenFor(QRect anchor)
{
    if (anchor.isValid()) {
        if (auto *screen = QGuiApplication::screenAt(anchor.center()))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

void PanelController::place(QQuickWindow *window, QRect anchor)
{
    const auto *screen = window->screen();
    const auto corner = panelCorner(anchor, screen->geometry(), screen->availableGeometry());
    if (anchorInCorner(m_session, window, corner,
            panelLayerMargins(window->size(), anchor, screen->geometry())))
        return;
    m_anchor = anchor;
    m_placedByPosition = true;
    keepPlaced();
}

void PanelController::keepPlaced()
{
    auto *window = m_popupHost->window();
    if (!window || !m_placedByPosition)
        return;
    const auto *screen = window->screen();
    window->setPosition(
        panelPosition(window->size(), m_anchor, screen->geometry(), screen->availableGeometry()));
}

} // namespace Tallyglass
