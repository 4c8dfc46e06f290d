#pragma once

#include "UsageSnapshot.h"

#include <QDateTime>
#include <QMetaType>
#include <QVariantList>
#include <optional>

namespace Tallyglass {

// The snapshot a view shows, as a value; invalid when there is none.
class SnapshotView
{
    Q_GADGET
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QDateTime fetchedAt READ fetchedAt CONSTANT)
    // "free" or "paid".
    Q_PROPERTY(QString plan READ plan CONSTANT)
    Q_PROPERTY(bool hasEstimate READ hasEstimate CONSTANT)
    Q_PROPERTY(double estimatedOverageUSD READ estimatedOverageUSD CONSTANT)

public:
    SnapshotView() = default;
    explicit SnapshotView(std::optional<UsageSnapshot> snapshot)
        : m_snapshot(std::move(snapshot))
    { }

    bool isValid() const { return m_snapshot.has_value(); }
    QDateTime fetchedAt() const;
    QString plan() const;
    bool hasEstimate() const;
    double estimatedOverageUSD() const; // 0 without an estimate
    const std::optional<UsageSnapshot> &snapshot() const { return m_snapshot; }

    friend bool operator==(const SnapshotView &, const SnapshotView &) = default;

private:
    std::optional<UsageSnapshot> m_snapshot;
};

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::SnapshotView)
