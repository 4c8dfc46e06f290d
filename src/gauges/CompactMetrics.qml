import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// Small metrics two to a row: label on the left, reading on the right.
GridLayout {
    id: grid

    required property var values // metricView list
    required property string plan
    property real fontSize: 11

    columns: 2
    columnSpacing: 14
    rowSpacing: 4

    Repeater {
        model: grid.values

        RowLayout {
            id: cell

            required property metricView modelData

            objectName: "compactCell"
            Accessible.role: Accessible.StaticText
            Accessible.name: Rules.spokenText(cell.modelData, grid.plan)
            spacing: 4
            Layout.fillWidth: true
            Layout.preferredWidth: (grid.width - grid.columnSpacing) / 2

            Text {
                objectName: "compactLabel"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: cell.modelData.label
                color: Theme.secondary
                font.family: Theme.family
                font.pixelSize: Theme.pixels(grid.fontSize)
                // A long translated name takes a second line.
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            PartialMark {
                value: cell.modelData
                size: Math.round(Theme.pixels(grid.fontSize) * 0.85)
            }
            Text {
                objectName: "compactValue"
                text: Rules.planValueText(cell.modelData, grid.plan)
                color: Rules.flagsReading(cell.modelData, grid.plan) ? Theme.orange : Theme.primary
                font: Theme.figureFont(grid.fontSize)
                maximumLineCount: 1
            }
        }
    }
}
