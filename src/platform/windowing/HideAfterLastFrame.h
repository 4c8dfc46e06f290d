#pragma once

#include <QObject>

class QWindow;

namespace Tallyglass {

// Hides a window. On Wayland the window first waits until the compositor has
// answered its last frame: Qt 6.4's Wayland client frees a frame callback
// twice when the window hides while that answer is being handled, and the
// app aborts in wl_proxy_unref. Qt delivers an update request once no frame
// callback is pending, but one queued before the last frame was drawn can
// come while that frame's callback is still pending. So the window stops
// drawing and hides at the second update request: nothing drawn since the
// first, no callback can be pending by then.
class HideAfterLastFrame : public QObject
{
    Q_OBJECT

public:
    // The pending hide, which deleting cancels; null when the window was
    // hidden at once.
    static HideAfterLastFrame *start(QWindow *window);

Q_SIGNALS:
    void hidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HideAfterLastFrame(QWindow *window);
    void finish();

    QWindow *m_window;
    int m_updateRequests = 0;
    bool m_finished = false;
};

} // namespace Tallyglass
