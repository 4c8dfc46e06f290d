#pragma once

#include "DisplayRules.h"

#include <QMetaType>
#include <QString>

namespace Tallyglass {

// The plan status line as a value for the views.
class PlanStatusView
{
    Q_GADGET
    // "over", "limitReached" or "withinPlan".
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    PlanStatusView() = default;
    explicit PlanStatusView(PlanStatusLine line)
        : m_line(std::move(line))
    { }

    QString kind() const;
    QString text() const { return m_line.text; }
    QString tooltip() const { return m_line.tooltip; }

private:
    PlanStatusLine m_line { PlanStatusLine::Kind::WithinPlan, {}, {} };
};

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::PlanStatusView)
