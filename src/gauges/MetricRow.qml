import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// One metric: its label, reading (and limit), percentage and a bar; given
// the snapshot it belongs to, a sparkline of its recent days beside the bar
// and, where the projection changes its verdict, its pace below; where
// Cloudflare's billed figure is more than 10 % off the estimate, a line
// saying so.
ColumnLayout {
    id: row

    required property metricView value
    required property string plan
    property snapshotView snapshot
    property real fontSize: 12

    readonly property bool hasFraction: Rules.hasFraction(value, plan)
    readonly property real fraction: Rules.fraction(value, plan)
    readonly property var series: Rules.sparkline(value, snapshot)
    readonly property string pace: Rules.paceText(value, snapshot)

    spacing: 4
    // One item for a screen reader: the row's texts, said once.
    Accessible.role: Accessible.StaticText
    Accessible.name: Rules.spokenText(row.value, row.plan, row.snapshot)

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
            // A longer translation draws a little smaller before it elides.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(font.pixelSize * 0.75)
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
            // Room for "100%" in the font it is drawn in: the figures are
            // placed first, the label takes what is left.
            Layout.preferredWidth: Math.max(34, Math.ceil(Math.max(implicitWidth,
                percentWidth.advanceWidth(Rules.percentText(1)))))
            FontMetrics {
                id: percentWidth
                font: Theme.figureFont(row.fontSize, Font.DemiBold)
            }
            horizontalAlignment: Text.AlignRight
            text: row.hasFraction ? Rules.percentText(row.fraction) : ""
            color: row.hasFraction ? Theme.levelColor(Rules.levelColor(row.fraction))
                                   : Theme.secondary
            font: Theme.figureFont(row.fontSize, Font.DemiBold)
            maximumLineCount: 1
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: row.hasFraction
        spacing: 8

        UsageBar {
            id: bar
            objectName: "rowBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 4
            Layout.alignment: Qt.AlignVCenter
            fraction: row.fraction
        }
        Sparkline {
            objectName: "rowSparkline"
            Layout.preferredWidth: Math.round(Theme.pixels(48))
            Layout.preferredHeight: Math.round(Theme.pixels(14))
            Layout.alignment: Qt.AlignVCenter
            series: row.series
            color: bar.levelColor
        }
    }

    Text {
        objectName: "rowPace"
        Layout.fillWidth: true
        visible: text !== ""
        text: row.pace
        color: Theme.levelColor(Rules.paceLevel(row.value))
        font.family: Theme.family
        font.pixelSize: Theme.pixels(Theme.captionSize)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Text {
        objectName: "rowBilled"
        Layout.fillWidth: true
        visible: text !== ""
        text: Rules.billedNote(row.value)
        color: Theme.orange
        font.family: Theme.family
        font.pixelSize: Theme.pixels(Theme.captionSize)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
