#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace Tallyglass::Test {

// One sample of a Prometheus text exposition.
struct PrometheusSample
{
    QString name;
    QMap<QString, QString> labels;
    double value = 0;
};

// A strict reader of the Prometheus text format (version 0.0.4): every sample
// belongs to a family announced by HELP and TYPE lines before it, names and
// label names follow the naming rules, label values are properly escaped, each
// series appears once and each family's samples stand together. Returns false
// and sets error on the first violation.
bool parsePrometheus(const QString &text, QList<PrometheusSample> &samples, QString &error);

} // namespace Tallyglass::Test
