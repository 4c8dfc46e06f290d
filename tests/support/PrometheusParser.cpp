/*
 * Checks a Prometheus text exposition strictly and collects its samples, stopping at the first
 * violation with a reason. Lines are read in order against one current metric family: HELP and
 * TYPE lines open it, and the samples that follow must belong to it. Sets of names and series seen
 * so far catch families that come back and series that repeat. Samples are appended as they pass,
 * so after a failure the list still holds those accepted before the bad line.
 */
#include "PrometheusParser.h"

#include <QRegularExpression>
#include <QSet>

namespace Tallyglass::Test {

namespace {

// Metric names may contain colons, label names may not.
const QRegularExpression metricName(QStringLiteral("^[a-zA-Z_:][a-zA-Z0-9_:]*$"));
const QRegularExpression labelName(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$"));

bool parseValue(const QString &text, double &value)
{
    if (text == QLatin1String("NaN")) {
        value = qQNaN();
        return true;
    }
    if (text == QLatin1String("+Inf") || text == QLatin1String("-Inf")) {
        value = text.startsWith(QLatin1Char('+')) ? qInf() : -qInf();
        return true;
    }
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

// Parses `{a="x",b="y"}` starting at pos; leaves pos after the closing brace.
bool parseLabels(
    const QString &line, qsizetype &pos, QMap<QString, QString> &labels, QString &error)
{
    // The caller guarantees that pos is at the opening brace. An empty set {} skips the loop and
    // is valid.
    ++pos; // '{'
    while (pos < line.size() && line.at(pos) != QLatin1Char('}')) {
        const auto eq = line.indexOf(QLatin1Char('='), pos);
        if (eq < 0) {
            error = QStringLiteral("label without '='");
            return false;
        }
        const auto name = line.mid(pos, eq - pos);
        // Names starting with two underscores are reserved for Prometheus itself.
        if (!labelName.match(name).hasMatch() || name.startsWith(QLatin1String("__"))) {
            error = QStringLiteral("bad label name: ") + name;
            return false;
        }
        pos = eq + 1;
        if (pos >= line.size() || line.at(pos) != QLatin1Char('"')) {
            error = QStringLiteral("label value not quoted");
            return false;
        }
        ++pos;
        QString value;
        bool closed = false;
        // Inside the quotes a comma, brace or equals sign is plain text; only an unescaped quote
        // ends the value. The three escapes are a backslash followed by n, a backslash or a quote,
        // so the text a\"b yields a"b.
        while (pos < line.size()) {
            const auto c = line.at(pos++);
            if (c == QLatin1Char('"')) {
                closed = true;
                break;
            }
            if (c == QLatin1Char('\\')) {
                if (pos >= line.size()) {
                    error = QStringLiteral("dangling escape");
                    return false;
                }
                const auto next = line.at(pos++);
                if (next == QLatin1Char('n'))
                    value += QLatin1Char('\n');
                else if (next == QLatin1Char('\\') || next == QLatin1Char('"'))
                    value += next;
                else {
                    error = QStringLiteral("bad escape");
                    return false;
                }
                continue;
            }
            value += c;
        }
        if (!closed) {
            error = QStringLiteral("unterminated label value");
            return false;
        }
        if (labels.contains(name)) {
            error = QStringLiteral("duplicate label ") + name;
            return false;
        }
        labels.insert(name, value);
        // The comma may also stand before the closing brace, as in {a="x",}.
        if (pos < line.size() && line.at(pos) == QLatin1Char(','))
            ++pos;
    }
    // The loop ends at a closing brace or at the end of the line; only the brace completes the
    // set.
    if (pos >= line.size()) {
        error = QStringLiteral("unterminated label set");
        return false;
    }
    ++pos; // '}'
    return true;
}

} // namespace

bool parsePrometheus(const QString &text, QList<PrometheusSample> &samples, QString &error)
{
    QSet<QString> typed;
    QSet<QString> helped;
    QSet<QString> finished;
    QSet<QString> series;
    QString current;
    // Catches output cut off in its last line. Empty text passes and yields no samples.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
        error = QStringLiteral("the exposition must end with a newline");
        return false;
    }
    const auto lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const auto &line : lines) {
        if (line.startsWith(QLatin1String("# HELP "))
            || line.startsWith(QLatin1String("# TYPE "))) {
            // Both prefixes are 7 characters long, so "# TYPE hits_total counter" leaves
            // "hits_total" and "counter". For HELP only the name is checked, not the text after
            // it.
            const auto parts = line.mid(7).split(QLatin1Char(' '));
            const auto name = parts.value(0);
            if (!metricName.match(name).hasMatch()) {
                error = QStringLiteral("bad metric name: ") + name;
                return false;
            }
            // A family must stay in one block. After a and then b are announced, a is in finished,
            // so another HELP or TYPE line for a fails. Within the block, HELP and TYPE may come
            // in either order.
            if (finished.contains(name)
                || (current != name && (typed.contains(name) || helped.contains(name)))) {
                error = QStringLiteral("family announced twice: ") + name;
                return false;
            }
            if (current != name && !current.isEmpty())
                finished.insert(current);
            current = name;
            if (line.startsWith(QLatin1String("# TYPE "))) {
                const auto type = parts.value(1);
                static const QStringList types { "counter", "gauge", "histogram", "summary",
                    "untyped" };
                if (parts.size() != 2 || !types.contains(type)) {
                    error = QStringLiteral("bad type line: ") + line;
                    return false;
                }
                // Compares two conditions that must agree: a gauge named hits_total fails, and so
                // does a counter named hits.
                if ((type == QLatin1String("counter")) != name.endsWith(QLatin1String("_total"))) {
                    error = QStringLiteral("_total belongs to counters only: ") + name;
                    return false;
                }
                typed.insert(name);
            } else {
                helped.insert(name);
            }
            continue;
        }
        if (line.startsWith(QLatin1Char('#'))) {
            error = QStringLiteral("stray comment: ") + line;
            return false;
        }
        PrometheusSample sample;
        qsizetype pos = 0;
        while (pos < line.size() && line.at(pos) != QLatin1Char('{')
            && line.at(pos) != QLatin1Char(' '))
            ++pos;
        sample.name = line.left(pos);
        if (!metricName.match(sample.name).hasMatch()) {
            error = QStringLiteral("bad sample name: ") + sample.name;
            return false;
        }
        // The name must equal the announced family's exactly, with no suffix stripped, and both
        // HELP and TYPE must have come before the first sample.
        if (sample.name != current || !typed.contains(current) || !helped.contains(current)) {
            error = QStringLiteral("sample outside its family's HELP and TYPE: ") + sample.name;
            return false;
        }
        if (pos < line.size() && line.at(pos) == QLatin1Char('{')
            && !parseLabels(line, pos, sample.labels, error))
            return false;
        // Whether or not there were labels, pos must now be at the space before the value.
        if (pos >= line.size() || line.at(pos) != QLatin1Char(' ')) {
            error = QStringLiteral("no value: ") + line;
            return false;
        }
        // A second field, the timestamp, is allowed but not read. Two spaces before the value make
        // the first field empty, which parseValue() refuses.
        const auto rest = line.mid(pos + 1).split(QLatin1Char(' '));
        if (rest.size() > 2 || !parseValue(rest.value(0), sample.value)) {
            error = QStringLiteral("bad value: ") + line;
            return false;
        }
        // QMap iterates in key order, so hits{b="2",a="1"} and hits{a="1",b="2"} both give
        // "hits|a=1|b=2" and count as the same series. Value and timestamp are left out, so a
        // series may appear only once even if they differ.
        QString key = sample.name;
        for (auto it = sample.labels.cbegin(); it != sample.labels.cend(); ++it)
            key += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value();
        if (series.contains(key)) {
            error = QStringLiteral("series repeated: ") + line;
            return false;
        }
        series.insert(key);
        samples.append(sample);
    }
    return true;
}

} // namespace Tallyglass::Test
