/*
 * Lets QML read a UsageEntry through properties, and lets C++ carry it in a QVariant. Optional
 * fields are offered as a flag and a plain value, because QML has no std::optional.
 */
#pragma once

#include "SnapshotView.h"
#include "UsageEntry.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtQml/qqml.h>

namespace Tallyglass {

// A UsageEntry as a value the widget's views draw.
class EntryView
{
    // The properties are CONSTANT because a gadget has no signals to announce changes; a new state
    // needs a new EntryView.
    Q_GADGET
    QML_VALUE_TYPE(entryView)
    Q_PROPERTY(QDateTime date READ date CONSTANT)
    Q_PROPERTY(Tallyglass::SnapshotView snapshot READ snapshot CONSTANT)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot CONSTANT)
    Q_PROPERTY(bool hasProblem READ hasProblem CONSTANT)
    Q_PROPERTY(QString problem READ problem CONSTANT)
    Q_PROPERTY(QString accountID READ accountID CONSTANT)
    Q_PROPERTY(int refreshCount READ refreshCount CONSTANT)
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder CONSTANT)

public:
    // QVariant::value() returns this default when the conversion fails: no snapshot, no account,
    // and not marked as a placeholder.
    EntryView() = default;
    explicit EntryView(UsageEntry entry)
        : m_entry(std::move(entry))
    { }

    QDateTime date() const { return m_entry.date; }
    SnapshotView snapshot() const { return SnapshotView(m_entry.snapshot); }
    bool hasSnapshot() const { return m_entry.snapshot.has_value(); }
    bool hasProblem() const { return m_entry.problem.has_value(); }
    // Absent and empty problems both read as an empty string; hasProblem() tells them apart.
    QString problem() const { return m_entry.problem.value_or(QString()); }
    QString accountID() const { return m_entry.accountID; }
    int refreshCount() const { return m_entry.refreshCount; }
    bool isPlaceholder() const { return m_entry.placeholder; }
    const UsageEntry &entry() const { return m_entry; }

    friend bool operator==(const EntryView &, const EntryView &) = default;

private:
    UsageEntry m_entry;
};

} // namespace Tallyglass

// Must stand outside the namespace, with the qualified name, for the type to be usable in
// QVariant.
Q_DECLARE_METATYPE(Tallyglass::EntryView)
