#pragma once

#include "AnswerReader.h"
#include "CloudflareClient.h"
#include "DailyFigure.h"
#include "MetricSpec.h"
#include "Result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tallyglass {

// The requests of one refresh: the queries of each catalog row and window,
// every distinct query text kept once, and how the answers to those texts
// make each row's reading. Rows that read one answer (the KV operation rows;
// today and month on the 1st of a month) share one request.
class UsageQueries
{
public:
    // One row over one window: the figures of its queries added, or absent
    // when every one of them failed; the first failure's text.
    struct Reading
    {
        std::optional<double> value;
        std::optional<QString> error;
        QList<DailyFigure> daily = {}; // the figures of the days, added alike
    };

    explicit UsageQueries(CloudflareClient client);

    // Adds the queries a row needs for one window (its own and its addends,
    // queryParts) and returns the handle its reading is asked for with.
    qsizetype add(const MetricSpec &spec, const QDateTime &start, const QDateTime &end);

    // The distinct query texts, in the order they were first needed.
    const QStringList &texts() const { return m_texts; }

    // For each of texts(), the specs its answer is read with, each once.
    const QList<QList<MetricSpec>> &readers() const { return m_readers; }

    // What each of texts() answered, read with each of its readers(), in the
    // same order.
    using Figures = std::vector<std::vector<Result<AnswerReader::MetricReading>>>;

    // The reading of an added row and window.
    Reading reading(qsizetype handle, const Figures &figures) const;

private:
    struct Part
    {
        qsizetype text = 0;
        qsizetype reader = 0;
    };

    CloudflareClient m_client;
    QStringList m_texts;
    QList<QList<MetricSpec>> m_readers;
    QHash<QString, qsizetype> m_textIndex;
    QList<QList<Part>> m_added;
};

} // namespace Tallyglass
