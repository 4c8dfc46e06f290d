import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Widget

// The widget's name or period, a problem mark, the subtitle and the refresh control.
RowLayout {
    id: header

    required property entryView entry
    property Component refresh
    property bool compact: false

    signal refreshRequested

    spacing: 5

    SymbolIcon {
        symbol: "cloud.fill"
        size: Theme.pixels(12)
        color: Theme.orange
    }

    Text {
        objectName: "headerTitle"
        // With the subtitle, one item for a screen reader.
        Accessible.role: Accessible.StaticText
        Accessible.name: header.entry.hasSnapshot
            ? qsTr("%1, %2").arg(text).arg(WidgetRules.subtitle(header.entry, header.compact))
            : text
        text: WidgetRules.title(header.entry, header.compact)
        color: Theme.primary
        font.family: Theme.family
        font.pixelSize: Theme.pixels(12)
        font.weight: Font.DemiBold
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 4
    }

    SymbolIcon {
        objectName: "headerWarning"
        visible: header.entry.hasProblem
        symbol: "exclamationmark.triangle.fill"
        size: Theme.pixels(9)
        color: Theme.orange
    }

    Text {
        objectName: "headerSubtitle"
        visible: header.entry.hasSnapshot
        text: WidgetRules.subtitle(header.entry, header.compact)
        color: Theme.secondary
        font.family: Theme.family
        font.pixelSize: Theme.pixels(10)
        maximumLineCount: 1
    }

    Loader {
        id: control
        visible: header.entry.hasSnapshot
        active: header.entry.hasSnapshot
        sourceComponent: header.refresh
        Layout.rightMargin: -4

        Connections {
            target: control.item
            ignoreUnknownSignals: true
            function onClicked() {
                header.refreshRequested()
            }
        }
    }
}
