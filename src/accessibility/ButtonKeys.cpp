#include "ButtonKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace Tallyglass {

namespace {

bool isActivation(const QKeyEvent *key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier;
}

// The focused button, when the event is meant for it.
QQuickItem *focusedButton(QObject *watched)
{
    auto *item = qobject_cast<QQuickItem *>(watched);
    if (!item || item != QGuiApplication::focusObject() || !item->isEnabled())
        return nullptr;
    if (!item->inherits("QQuickAbstractButton"))
        return nullptr;
    // Menu items answer Return themselves; switches, check boxes and radio
    // buttons leave it to the window's default action, as in Qt's widgets.
    for (const char *own : { "QQuickMenuItem", "QQuickSwitch", "QQuickCheckBox",
             "QQuickRadioButton", "QQuickSwitchDelegate", "QQuickCheckDelegate" }) {
        if (item->inherits(own))
            return nullptr;
    }
    return item;
}

} // namespace

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isActivation(key))
        return false;
    auto *button = focusedButton(watched);
    if (!button)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // The key goes to the button, not to a shortcut.
        event->accept();
        return true;
    }
    if (!key->isAutoRepeat()) {
        // A press and release of Space: the button's own way to be clicked
        // from the keyboard (its click() is not callable from C++ in Qt 6.4).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &press);
        QCoreApplication::sendEvent(button, &release);
    }
    return true;
}

} // namespace Tallyglass
