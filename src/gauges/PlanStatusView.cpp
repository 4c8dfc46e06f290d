#include "PlanStatusView.h"

namespace Tallyglass {

QString PlanStatusView::kind() const
{
    switch (m_line.kind) {
    case PlanStatusLine::Kind::Over:
        return QStringLiteral("over");
    case PlanStatusLine::Kind::LimitReached:
        return QStringLiteral("limitReached");
    case PlanStatusLine::Kind::WithinPlan:
        break;
    }
    return QStringLiteral("withinPlan");
}

} // namespace Tallyglass
