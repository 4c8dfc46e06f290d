#pragma once

#include <QObject>

namespace Tallyglass {

// Return and Enter press the Qt Quick button that has the keyboard's focus,
// as Space does: installed on the application, it takes those keys before a
// window's shortcuts (a dialog's default button) and clicks the button.
// Switches, check boxes and radio buttons keep Return for the window.
class ButtonKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Tallyglass
