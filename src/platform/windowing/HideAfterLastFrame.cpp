#include "HideAfterLastFrame.h"

#include "DesktopSession.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace Tallyglass {

namespace {

// A compositor that stops answering (an output switched off, a surface it
// does not show) is not waited for longer than this.
constexpr int longestWaitMs = 1000;

} // namespace

HideAfterLastFrame *HideAfterLastFrame::start(QWindow *window)
{
    if (!window->isVisible() || !DesktopSession::fromEnvironment().isWayland()) {
        window->hide();
        return nullptr;
    }
    return new HideAfterLastFrame(window);
}

HideAfterLastFrame::HideAfterLastFrame(QWindow *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
    QTimer::singleShot(longestWaitMs, this, &HideAfterLastFrame::finish);
    window->requestUpdate();
}

bool HideAfterLastFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    // Neither is passed on: drawing now would ask for another frame callback.
    if (event->type() == QEvent::Expose)
        return true;
    if (event->type() != QEvent::UpdateRequest)
        return false;
    if (++m_updateRequests < 2)
        m_window->requestUpdate();
    else
        finish();
    return true;
}

void HideAfterLastFrame::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_window->removeEventFilter(this);
    m_window->hide();
    Q_EMIT hidden();
    deleteLater();
}

} // namespace Tallyglass
