#pragma once

#include <QObject>

class QWindow;

namespace Tallyglass {

// Hides a window. On Wayland the window first waits, at most a quarter of a
// second, until the compositor has answered its last frame: Qt 6.4's Wayland
// client frees a frame callback twice when the window hides while that answer
// is being handled, and the app aborts in wl_proxy_unref. Qt delivers an
// update request only once no frame callback is pending, so that request is
// the signal to hide.
class FrameSettledHide : public QObject
{
    Q_OBJECT

public:
    // The pending hide, which deleting cancels; null when the window was
    // hidden at once.
    static FrameSettledHide *start(QWindow *window);

Q_SIGNALS:
    void hidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FrameSettledHide(QWindow *window);
    void finish();

    QWindow *m_window;
    bool m_finished = false;
};

} // namespace Tallyglass
