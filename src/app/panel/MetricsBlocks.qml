import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Panel

// The snapshot's metrics: the headline card, the rows, the small metrics and
// the problem of a later refresh, each only when it has content.
Column {
    id: blocks

    required property UsageStore store
    readonly property snapshotView snapshot: store.snapshot
    readonly property metricView fullest: Rules.fullestValue(snapshot)
    readonly property var rows: PanelRules.rows(snapshot)
    readonly property var small: PanelRules.smallMetrics(snapshot)

    spacing: 12

    HeadlineCard {
        visible: blocks.fullest.valid
        width: parent.width
        value: blocks.fullest
        plan: blocks.snapshot.plan
        snapshot: blocks.snapshot
    }

    Column {
        objectName: "rows"
        visible: blocks.rows.length > 0
        width: parent.width
        spacing: 9

        Repeater {
            model: blocks.rows

            MetricRow {
                required property metricView modelData
                width: parent.width
                value: modelData
                plan: blocks.snapshot.plan
                snapshot: blocks.snapshot
                fontSize: 12
            }
        }
    }

    Column {
        objectName: "smallMetrics"
        visible: blocks.small.length > 0
        width: parent.width
        spacing: 6

        SectionTitle {
            text: qsTr("Under 1% of plan")
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        CompactMetrics {
            width: parent.width
            values: blocks.small
            plan: blocks.snapshot.plan
            fontSize: 11
        }
    }

    RowLayout {
        objectName: "problemLine"
        visible: blocks.store.hasProblem
        // An alert: a screen reader says it as it appears.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: problemText.text
        width: parent.width
        spacing: 4

        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            symbol: "exclamationmark.triangle.fill"
            size: Math.round(Theme.pixels(Theme.captionSize))
            color: Theme.orange
        }
        Text {
            id: problemText
            objectName: "problemText"
            Layout.fillWidth: true
            text: qsTr("Couldn't refresh: %1").arg(blocks.store.problem)
            textFormat: Text.PlainText
            color: Theme.orange
            font.family: Theme.family
            font.pixelSize: Theme.pixels(Theme.captionSize)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
