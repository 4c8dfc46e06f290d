#pragma once

#include <QList>
#include <QString>

namespace Tallyglass::Test {

// Finds the texts a QML file shows: the string literals bound to the
// properties that hold visible or spoken text (text, title, placeholderText,
// ToolTip.text, Accessible.name, and the like of our own components), and
// tells those marked for translation (inside qsTr, qsTranslate, qsTrId or a
// QT_TR_NOOP) from those that are not. A literal without a letter (a symbol,
// a separator of spaces) is not a text.
//
// A small reader of our own: Qt ships no QML parser as a library, and the
// views only bind texts in a handful of plain forms (one expression, maybe
// over several lines, or several bindings on one line separated by ';').
class QmlTextScanner
{
public:
    struct Text
    {
        int line = 0; // 1-based
        QString property;
        QString literal; // without its quotes, escapes as written
        bool marked = false;
    };

    // Every text of the file's content, in order.
    static QList<Text> texts(const QString &qml);
    // The properties whose bindings are read.
    static const QStringList &shownProperties();
};

} // namespace Tallyglass::Test
