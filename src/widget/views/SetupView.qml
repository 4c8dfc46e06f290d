import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// In place of the data when there is none: what to do, or what went wrong.
ColumnLayout {
    id: setup

    required property string message

    spacing: 6

    SymbolIcon {
        symbol: "cloud.fill"
        size: Theme.pixels(22)
        color: Theme.orange
    }
    Text {
        text: qsTr("Tallyglass")
        color: Theme.primary
        font.family: Theme.family
        font.pixelSize: Theme.pixels(12)
        font.weight: Font.DemiBold
    }
    Text {
        objectName: "setupMessage"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        text: setup.message
        textFormat: Text.PlainText
        color: Theme.secondary
        font.family: Theme.family
        font.pixelSize: Theme.pixels(11)
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Item {
        Layout.fillHeight: true
    }
}
