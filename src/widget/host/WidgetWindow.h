#pragma once

#include <QQuickWindow>

namespace Tallyglass {

// A widget on the desktop: frameless, kept below other windows, out of the
// taskbar and pager. A right click asks for the context menu; while moving, a
// drag moves the window. It takes the keyboard's focus: Tab reaches the
// refresh button, and the Menu key or Shift+F10 asks for the context menu.
class WidgetWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit WidgetWindow(QQuickItem *view, QSize size);

    QQuickItem *view() const { return m_view; }
    void startMoving();

Q_SIGNALS:
    // The view's clicks: outside the refresh control, and on it.
    void linkActivated();
    void refreshRequested();
    void contextMenuRequested(QPoint globalPosition);
    void moved(QPoint position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QQuickItem *m_view;
    bool m_moving = false;
    QPoint m_grabOffset;
};

} // namespace Tallyglass
