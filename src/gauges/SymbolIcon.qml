import QtQuick
import QtQuick.Controls.impl

// A symbol from the desktop's icon theme, or the project's own drawing of it,
// tinted with color.
IconImage {
    required property string symbol
    property real size: 16

    readonly property var entry: Theme.symbols[symbol] || ["", "cloud"]

    name: entry[0]
    source: Qt.resolvedUrl("icons/" + entry[1] + ".svg")
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    color: Theme.primary
}
