import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges

// Beside a figure that is short of a failed part: a small warning mark whose
// tooltip names the failure. Hidden when the figure is whole.
SymbolIcon {
    id: mark

    required property metricView value

    readonly property string note: Rules.partialNote(value)

    objectName: "partialMark"
    visible: note !== ""
    symbol: "exclamationmark.triangle.fill"
    color: Theme.orange

    HoverHandler {
        id: hover
    }

    ToolTip.visible: hover.hovered
    ToolTip.text: mark.note
}
