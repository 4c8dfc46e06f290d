import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// A symbol, a title and its detail.
RowLayout {
    id: row

    required property string symbol
    required property string title
    required property string detail

    spacing: 12
    Layout.fillWidth: true
    Layout.topMargin: 2
    Layout.bottomMargin: 2

    Item {
        implicitWidth: 24
        implicitHeight: 20
        Layout.alignment: Qt.AlignTop
        SymbolIcon {
            anchors.centerIn: parent
            symbol: row.symbol
            size: 20
            color: Theme.orange
        }
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        Label {
            text: row.title
            Layout.fillWidth: true
        }
        Label {
            text: row.detail
            color: Theme.secondary
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
