#pragma once

#include <QObject>

namespace Tallyglass {

// The desktop's colour-scheme preference, in the values of the freedesktop
// appearance setting.
enum class ColorScheme { NoPreference = 0, Dark = 1, Light = 2 };

// Where the desktop's preference comes from; tells when it changes.
class ColorSchemeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual ColorScheme colorScheme() const = 0;

Q_SIGNALS:
    void colorSchemeChanged();
};

} // namespace Tallyglass
