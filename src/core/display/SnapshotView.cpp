#include "SnapshotView.h"

namespace Tallyglass {

QDateTime SnapshotView::fetchedAt() const
{
    return m_snapshot ? m_snapshot->fetchedAt : QDateTime();
}

QString SnapshotView::plan() const
{
    return planRawValue(m_snapshot ? m_snapshot->plan : Plan::Free);
}

bool SnapshotView::hasEstimate() const
{
    return m_snapshot && m_snapshot->estimatedOverageUSD;
}

double SnapshotView::estimatedOverageUSD() const
{
    return hasEstimate() ? *m_snapshot->estimatedOverageUSD : 0;
}

} // namespace Tallyglass
