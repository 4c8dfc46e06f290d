import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Widget

// Before the first entry, with nothing stored yet: the widget's shape with
// blank, greyed figures and no plan status, so nothing made up reads as data.
ColumnLayout {
    id: placeholder

    required property int family

    readonly property int rowCount: family === WidgetRules.Small ? 0
                                  : family === WidgetRules.Medium ? 2 : 4
    readonly property color blank: Theme.quaternary

    objectName: "placeholderLayout"
    spacing: 10

    // A figure or a name not known yet.
    component Blank: Rectangle {
        implicitHeight: Math.round(Theme.pixels(9))
        radius: height / 2
        color: Theme.quaternary
    }

    RowLayout {
        spacing: 5
        Layout.fillWidth: true

        SymbolIcon {
            symbol: "cloud.fill"
            size: Theme.pixels(12)
            color: Theme.tertiary
        }
        Text {
            objectName: "placeholderTitle"
            text: qsTr("Tallyglass")
            color: Theme.secondary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(12)
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
        }
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Rectangle {
            objectName: "placeholderRing"
            readonly property real side: placeholder.family === WidgetRules.Small ? 66 : 54
            Layout.preferredWidth: side
            Layout.preferredHeight: side
            radius: side / 2
            color: "transparent"
            border.width: 6
            border.color: placeholder.blank
        }
        ColumnLayout {
            visible: placeholder.family !== WidgetRules.Small
            spacing: 6
            Layout.fillWidth: true

            Blank {
                Layout.preferredWidth: 110
            }
            Blank {
                Layout.preferredWidth: 70
            }
        }
    }

    Repeater {
        model: placeholder.rowCount

        ColumnLayout {
            id: row

            required property int index

            objectName: "placeholderRow"
            spacing: 4
            Layout.fillWidth: true

            Blank {
                Layout.preferredWidth: 90 + 20 * (row.index % 2)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                radius: 2
                color: placeholder.blank
            }
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
