#include "SecretTextAccessible.h"

#include <QQuickWindow>

namespace Tallyglass {

namespace {

QAccessible::UpdateHandler forwarded = nullptr;

bool carriesText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
    case QAccessible::ValueChanged:
    case QAccessible::SelectionAdd:
        return true;
    default:
        return false;
    }
}

void filterUpdate(QAccessibleEvent *event)
{
    if (carriesText(event->type()) && SecretTextAccessible::hides(event->object()))
        return;
    if (forwarded) {
        forwarded(event);
        return;
    }
    // Without an earlier handler Qt hands the event to the desktop's bridge
    // itself, which it does only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filterUpdate);
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Qt's own factory answers for the base class QQuickItem only, so this
    // one, asked for the more derived classes first, comes before it.
    if (className != QLatin1String("QQuickTextInput") || !SecretTextAccessible::hides(object))
        return nullptr;
    return new SecretTextAccessible(static_cast<QQuickItem *>(object));
}

} // namespace

SecretTextAccessible::SecretTextAccessible(QQuickItem *item)
    : QAccessibleObject(item)
{ }

void SecretTextAccessible::install()
{
    QAccessible::installFactory(&factory);
    const auto previous = QAccessible::installUpdateHandler(&filterUpdate);
    if (previous != &filterUpdate)
        forwarded = previous;
}

bool SecretTextAccessible::hides(const QObject *object)
{
    if (!object || !object->inherits("QQuickTextInput"))
        return false;
    // Qt may ask for an input's view while QML builds it, before its echo
    // mode is set: the declared name marks it from the start.
    if (object->metaObject()->indexOfProperty("secretName") >= 0)
        return true;
    // TextInput.Normal is 0; NoEcho, Password and PasswordEchoOnEdit hide.
    return object->property("echoMode").toInt() != 0;
}

QQuickItem *SecretTextAccessible::item() const
{
    return static_cast<QQuickItem *>(object());
}

QString SecretTextAccessible::attached(const char *name) const
{
    // The Accessible attached object, which QML parents to its item.
    for (const auto *child : item()->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property(name).toString();
    }
    return {};
}

QWindow *SecretTextAccessible::window() const
{
    return item()->window();
}

QAccessibleInterface *SecretTextAccessible::parent() const
{
    auto *window = item()->window();
    for (auto *up = item()->parentItem(); up; up = up->parentItem()) {
        if (window && up == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (auto *found = QAccessible::queryAccessibleInterface(up))
            return found;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QAccessibleInterface *SecretTextAccessible::child(int) const
{
    return nullptr;
}

int SecretTextAccessible::childCount() const
{
    return 0;
}

int SecretTextAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QRect SecretTextAccessible::rect() const
{
    auto *window = item()->window();
    if (!window)
        return {};
    const auto scene = item()->mapRectToScene(item()->boundingRect()).toAlignedRect();
    return QRect(window->mapToGlobal(scene.topLeft()), scene.size());
}

QString SecretTextAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: {
        // Qt's text fields overwrite Accessible.name as they become
        // accessible; a name of the field's own comes first.
        for (const auto &name : { item()->property("secretName").toString(), attached("name"),
                 item()->property("placeholderText").toString() }) {
            if (!name.isEmpty())
                return name;
        }
        return {};
    }
    case QAccessible::Description:
        return attached("description");
    default:
        return {};
    }
}

QAccessible::Role SecretTextAccessible::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State SecretTextAccessible::state() const
{
    QAccessible::State state;
    state.passwordEdit = true;
    state.editable = !item()->property("readOnly").toBool();
    state.focusable = item()->isEnabled();
    state.focused = item()->hasActiveFocus();
    state.disabled = !item()->isEnabled();
    state.invisible = !item()->isVisible();
    state.offscreen = state.invisible;
    return state;
}

void *SecretTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList SecretTextAccessible::actionNames() const
{
    return { setFocusAction() };
}

void SecretTextAccessible::doAction(const QString &name)
{
    if (name == setFocusAction())
        item()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList SecretTextAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace Tallyglass
