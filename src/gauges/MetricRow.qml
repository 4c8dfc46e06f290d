import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// One metric: its label, reading (and limit), percentage and a bar.
ColumnLayout {
    id: row

    required property metricView value
    required property string plan
    property real fontSize: 12

    readonly property bool hasFraction: Rules.hasFraction(value, plan)
    readonly property real fraction: Rules.fraction(value, plan)

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        Text {
            objectName: "rowLabel"
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: row.value.label
            color: Theme.primary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(row.fontSize)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        PartialMark {
            Layout.alignment: Qt.AlignVCenter
            value: row.value
            size: Math.round(Theme.pixels(row.fontSize) * 0.85)
        }
        Text {
            objectName: "rowUsage"
            Layout.alignment: Qt.AlignBaseline
            text: Rules.usageText(row.value, row.plan, " / ")
            color: Theme.secondary
            font: Theme.figureFont(row.fontSize)
            maximumLineCount: 1
        }
        Text {
            objectName: "rowPercent"
            Layout.alignment: Qt.AlignBaseline
            Layout.preferredWidth: 34
            horizontalAlignment: Text.AlignRight
            text: row.hasFraction ? Rules.percentText(row.fraction) : ""
            color: row.hasFraction ? Theme.levelColor(Rules.levelColor(row.fraction))
                                   : Theme.secondary
            font: Theme.figureFont(row.fontSize, Font.DemiBold)
            maximumLineCount: 1
        }
    }

    UsageBar {
        objectName: "rowBar"
        Layout.fillWidth: true
        Layout.preferredHeight: 4
        visible: row.hasFraction
        fraction: row.fraction
    }
}
