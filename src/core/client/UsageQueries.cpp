#include "UsageQueries.h"

#include <utility>

namespace Tallyglass {

namespace {

// Two series, oldest first, added day by day.
QList<DailyFigure> addedByDay(const QList<DailyFigure> &a, const QList<DailyFigure> &b)
{
    if (a.isEmpty())
        return b;
    QList<DailyFigure> sum;
    auto x = a.cbegin();
    auto y = b.cbegin();
    while (x != a.cend() || y != b.cend()) {
        if (y == b.cend() || (x != a.cend() && x->date < y->date))
            sum.append(*x++);
        else if (x == a.cend() || y->date < x->date)
            sum.append(*y++);
        else
            sum.append({ x->date, (x++)->value + (y++)->value });
    }
    return sum;
}

} // namespace

UsageQueries::UsageQueries(CloudflareClient client)
    : m_client(std::move(client))
{ }

qsizetype UsageQueries::add(const MetricSpec &spec, const QDateTime &start, const QDateTime &end)
{
    QList<Part> parts;
    const bool filtered = !m_client.settings().workerScript.isEmpty();
    for (const auto &part : queryParts(spec, filtered)) {
        const auto text = m_client.metricQuery(part, start, end);
        auto found = m_textIndex.constFind(text);
        if (found == m_textIndex.cend()) {
            found = m_textIndex.insert(text, m_texts.size());
            m_texts.append(text);
            m_readers.append(QList<MetricSpec>());
        }
        auto &readers = m_readers[*found];
        auto reader = readers.indexOf(part);
        if (reader < 0) {
            reader = readers.size();
            readers.append(part);
        }
        parts.append(Part { *found, reader });
    }
    m_added.append(parts);
    return m_added.size() - 1;
}

UsageQueries::Reading UsageQueries::reading(qsizetype handle, const Figures &figures) const
{
    Reading result;
    for (const auto &part : m_added.at(handle)) {
        const auto &figure = figures.at(std::size_t(part.text)).at(std::size_t(part.reader));
        if (!figure) {
            if (!result.error)
                result.error = figure.error().message();
            continue;
        }
        result.value = result.value.value_or(0) + figure->total;
        result.daily = addedByDay(result.daily, figure->daily);
    }
    return result;
}

} // namespace Tallyglass
