#include "FrameSettledHide.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace Tallyglass {

namespace {

// A compositor that stops answering (an output switched off) is not waited
// for longer than this.
constexpr int longestWaitMs = 250;

void hideNow(QWindow *window, FrameSettledHide::Then then)
{
    window->hide();
    // Deleted once the event that hid it is handled.
    if (then == FrameSettledHide::Then::Delete)
        window->deleteLater();
}

} // namespace

FrameSettledHide *FrameSettledHide::start(QWindow *window, Then then)
{
    if (!window->isVisible() || !QGuiApplication::platformName().startsWith(u"wayland")) {
        hideNow(window, then);
        return nullptr;
    }
    return new FrameSettledHide(window, then);
}

FrameSettledHide::FrameSettledHide(QWindow *window, Then then)
    : QObject(window)
    , m_window(window)
    , m_then(then)
{
    window->installEventFilter(this);
    QTimer::singleShot(longestWaitMs, this, &FrameSettledHide::finish);
    window->requestUpdate();
}

bool FrameSettledHide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest)
        return false;
    // Not passed on: rendering it would ask for another frame callback.
    finish();
    return true;
}

void FrameSettledHide::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_window->removeEventFilter(this);
    hideNow(m_window, m_then);
    Q_EMIT hidden();
    // A deleted window takes this object with it.
    if (m_then == Then::Keep)
        deleteLater();
}

} // namespace Tallyglass
