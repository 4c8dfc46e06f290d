#pragma once

#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

namespace Tallyglass {

// What assistive tools see of a text input that hides what is typed (a
// token's field): a password text with its name, and nothing of its content:
// no text interface, no value. An input that declares the property
// secretName is one from the moment it is made, named by it; others are
// while their echo mode hides, named by Accessible.name, else their
// placeholder text.
class SecretTextAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit SecretTextAccessible(QQuickItem *item);

    // Replaces Qt's view of every hiding text input, and drops the text
    // events such an input sends (typed, removed, replaced text, caret and
    // selection moves). Call once at start, before any window shows.
    static void install();
    // Whether object is a Qt Quick text input that hides what is typed, or
    // declares secretName.
    static bool hides(const QObject *object);

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QRect rect() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    QQuickItem *item() const;
    QString attached(const char *name) const;
};

} // namespace Tallyglass
