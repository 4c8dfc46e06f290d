#pragma once

#include "AppController.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace Tallyglass {

// The settings window's about row: the project's source and sponsor pages,
// each offered where the build names a web address for it.
class AboutController : public AppController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSourcePage READ hasSourcePage CONSTANT)
    Q_PROPERTY(bool hasSponsorPage READ hasSponsorPage CONSTANT)

public:
    explicit AboutController(QObject *parent = nullptr);

    static bool hasSourcePage();
    static bool hasSponsorPage();

    Q_INVOKABLE void openSourcePage();
    Q_INVOKABLE void openSponsorPage();
};

} // namespace Tallyglass
