#pragma once

#include "MetricValue.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace Tallyglass {

// One metric of a snapshot as a value the views can hold and pass back to the
// display rules. An invalid view stands for "no metric".
class MetricView
{
    Q_GADGET
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(bool hasLimit READ hasLimit CONSTANT)

public:
    MetricView() = default;
    explicit MetricView(MetricValue value)
        : m_value(std::move(value))
        , m_valid(true)
    { }

    bool isValid() const { return m_valid; }
    QString id() const { return m_value.id; }
    QString label() const { return m_value.label; }
    QString unit() const { return m_value.unit; }
    bool hasLimit() const { return m_value.limit.has_value(); }
    const MetricValue &value() const { return m_value; }

    friend bool operator==(const MetricView &, const MetricView &) = default;

private:
    MetricValue m_value;
    bool m_valid = false;
};

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::MetricView)

namespace Tallyglass {

// The values as a list of MetricView, for the views.
inline QVariantList metricViews(const QList<MetricValue> &values)
{
    QVariantList views;
    for (const auto &value : values)
        views.append(QVariant::fromValue(MetricView(value)));
    return views;
}

} // namespace Tallyglass
