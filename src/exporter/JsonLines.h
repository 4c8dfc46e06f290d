#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace Tallyglass::Exporter {

// The line each value of a JSON document starts on, by its path ("" for the
// document, "accounts", "accounts/0", "accounts/0/plan"), so that an error
// about a value can name its line. Only meant for text QJsonDocument accepted.
class JsonLines
{
public:
    explicit JsonLines(const QByteArray &text);

    // The value's line (from 1), else the parent's, else 1.
    int lineOf(QString path) const;

    // The line (from 1) of a byte offset.
    static int lineAt(const QByteArray &text, qsizetype offset);

private:
    QHash<QString, int> m_lines;
};

} // namespace Tallyglass::Exporter
