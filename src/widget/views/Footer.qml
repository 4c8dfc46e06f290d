import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Widget

// When the data was fetched (or a problem mark), where usage is heading
// (PaceLine) and the plan status.
RowLayout {
    id: footer

    required property snapshotView snapshot
    required property metricView fullest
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
        Accessible.role: Accessible.StaticText
        Accessible.name: footer.hasProblem ? qsTr("%1. Couldn't refresh: %2").arg(text).arg(footer.problem)
                                           : text
        text: WidgetRules.fetchTime(footer.snapshot)
        color: Theme.secondary
        font: footer.captionFont
        maximumLineCount: 1
    }

    PaceLine {
        id: pace
        snapshot: footer.snapshot
        fullest: footer.fullest
        font: footer.captionFont
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.leftMargin: 6
        Layout.rightMargin: 4
    }

    Item {
        visible: !pace.visible
        Layout.fillWidth: true
        Layout.minimumWidth: 4
    }

    PlanStatus {
        snapshot: footer.snapshot
        font: footer.captionFont
    }
}
