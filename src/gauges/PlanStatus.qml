import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// The plan status line with its symbol and, with an estimate, the bill as a
// tooltip. The container sets the font.
RowLayout {
    id: status

    required property snapshotView snapshot
    property font font: Qt.application.font

    readonly property planStatusView line: Rules.planStatus(snapshot)
    readonly property color tint: line.kind === "over" ? Theme.orange
                                : line.kind === "limitReached" ? Theme.red : Theme.secondary

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: line.text
    Accessible.description: line.tooltip

    SymbolIcon {
        symbol: status.line.kind === "over" ? "dollarsign.circle.fill"
              : status.line.kind === "limitReached" ? "exclamationmark.octagon.fill"
              : "checkmark.circle.fill"
        size: Math.round(status.font.pixelSize > 0 ? status.font.pixelSize : 12)
        color: status.tint
    }

    Text {
        objectName: "planStatusText"
        Layout.minimumWidth: 0
        elide: Text.ElideRight
        text: status.line.text
        color: status.tint
        font: status.font
        maximumLineCount: 1
    }

    HoverHandler {
        id: hover
    }

    ToolTip.visible: hover.hovered && status.line.tooltip !== ""
    ToolTip.text: status.line.tooltip
}
