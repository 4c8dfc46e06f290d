#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace Tallyglass {

// The Workers plan a measurement is judged against.
enum class Plan {
    Free, // daily limits, judged by today's value
    Paid, // monthly included amounts, judged by the month's value
};

// "free" or "paid": the plan's identity and JSON form.
QString planRawValue(Plan plan);

// The plan of a raw value; nothing for any other string.
std::optional<Plan> planFromRawValue(const QString &raw);

// Every plan, free first.
QList<Plan> allPlans();

} // namespace Tallyglass
