/*
 * Holds a QML view in a frameless window of fixed size and turns keys and mouse buttons into
 * signals or a move of the window. A move runs from startMoving() through a press and a drag to
 * the next button release, which ends it and reports the position; m_moving carries that state
 * between the handlers. Events not used here go on to QQuickWindow, which delivers them to the
 * view.
 */
#include "WidgetWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace Tallyglass {

WidgetWindow::WidgetWindow(QQuickItem *view, QSize size)
    : m_view(view)
{
    // It takes the keyboard's focus, for its refresh button and its menu.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    setTitle(tr("Tallyglass widget"));
    setColor(Qt::transparent);
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);
    view->setParentItem(contentItem());
    // The parent item only puts the view into the scene; the QObject parent is what deletes it
    // with the window.
    view->setParent(this);
    view->setSize(size);
    // The view's signals are declared in QML: connected by name.
    connect(view, SIGNAL(linkActivated()), this, SIGNAL(linkActivated()));
    connect(view, SIGNAL(refreshRequested()), this, SIGNAL(refreshRequested()));
}

void WidgetWindow::startMoving()
{
    m_moving = true;
    setCursor(Qt::SizeAllCursor);
}

void WidgetWindow::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be exactly Shift, so Ctrl+Shift+F10 is left to the base class.
    const bool menuKey = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && !m_moving) {
        // A key press has no pointer position, so the window's centre stands in for it.
        Q_EMIT contextMenuRequested(mapToGlobal(QPoint(width() / 2, height() / 2)));
        event->accept();
        return;
    }
    QQuickWindow::keyPressEvent(event);
}

void WidgetWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (m_moving) {
        // Remembers where the window was grabbed: a press at (510, 320) on a window at (500, 300)
        // gives (10, 20), and dragging to (610, 420) then puts the window at (600, 400).
        m_grabOffset = event->globalPosition().toPoint() - position();
        event->accept();
        return;
    }
    QQuickWindow::mousePressEvent(event);
}

void WidgetWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_moving && (event->buttons() & Qt::LeftButton)) {
        setPosition(event->globalPosition().toPoint() - m_grabOffset);
        event->accept();
        return;
    }
    QQuickWindow::mouseMoveEvent(event);
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_moving) {
        m_moving = false;
        unsetCursor();
        Q_EMIT moved(position());
        event->accept();
        return;
    }
    QQuickWindow::mouseReleaseEvent(event);
}

} // namespace Tallyglass
