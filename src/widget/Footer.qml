import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Widget

// When the data was fetched (or a problem mark), and the plan status.
RowLayout {
    id: footer

    required property snapshotView snapshot
    property string problem: ""
    property bool hasProblem: false

    readonly property font captionFont: Qt.font({ family: Theme.family, pixelSize: Theme.pixels(10) })

    spacing: 4

    SymbolIcon {
        objectName: "footerSymbol"
        symbol: footer.hasProblem ? "exclamationmark.triangle.fill" : "clock"
        size: Theme.pixels(10)
        color: footer.hasProblem ? Theme.orange : Theme.tertiary
    }

    Text {
        objectName: "footerTime"
        text: WidgetRules.fetchTime(footer.snapshot)
        color: Theme.secondary
        font: footer.captionFont
        maximumLineCount: 1
    }

    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 4
    }

    PlanStatus {
        snapshot: footer.snapshot
        font: footer.captionFont
    }
}
