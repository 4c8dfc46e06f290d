#include "LayerShellCorner.h"

#include "DesktopSession.h"

#include <QWindow>

#ifdef TALLYGLASS_LAYER_SHELL
#include <LayerShellQt/Window>
#endif

namespace Tallyglass {

#ifdef TALLYGLASS_LAYER_SHELL

bool anchorInCorner(
    const DesktopSession &session, QWindow *window, Qt::Edges corner, QMargins margins)
{
    if (!session.isWayland())
        return false;
    auto *layer = LayerShellQt::Window::get(window);
    if (!layer)
        return false;
    using Surface = LayerShellQt::Window;
    Surface::Anchors anchors;
    anchors.setFlag(Surface::AnchorTop, corner.testFlag(Qt::TopEdge));
    anchors.setFlag(Surface::AnchorBottom, corner.testFlag(Qt::BottomEdge));
    anchors.setFlag(Surface::AnchorLeft, corner.testFlag(Qt::LeftEdge));
    anchors.setFlag(Surface::AnchorRight, corner.testFlag(Qt::RightEdge));
    layer->setScope(QStringLiteral("tallyglass-panel"));
    layer->setLayer(Surface::LayerTop);
    layer->setAnchors(anchors);
    layer->setMargins(margins);
    // Zero: placed clear of the bars' exclusive zones, reserving none itself.
    layer->setExclusiveZone(0);
    // Holding the keyboard from the moment it maps, as a menu does, so that
    // Escape closes it at once. A surface that takes the keyboard only on
    // demand gets it only when clicked into, so Escape did nothing for a
    // panel opened from the tray; and one that gives up its hold once
    // focused loses the keyboard to the window that had it before.
    layer->setKeyboardInteractivity(Surface::KeyboardInteractivityExclusive);
    return true;
}

#else

bool anchorInCorner(const DesktopSession &, QWindow *, Qt::Edges, QMargins)
{
    return false;
}

#endif

} // namespace Tallyglass
