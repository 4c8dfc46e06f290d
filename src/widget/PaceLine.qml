import QtQuick
import Tallyglass.Gauges
import Tallyglass.Widget

// Where usage is heading (WidgetRules.paceLine), in the colour of the bill
// or of the fullest metric's projected level; hidden when nothing applies.
Text {
    required property snapshotView snapshot
    required property metricView fullest

    objectName: "widgetPace"
    visible: text !== ""
    text: WidgetRules.paceLine(snapshot)
    color: WidgetRules.paceLineIsBill(snapshot) ? Theme.orange
                                                : Theme.levelColor(Rules.paceLevel(fullest))
    font.family: Theme.family
    font.pixelSize: Theme.pixels(10)
    elide: Text.ElideRight
    maximumLineCount: 1
}
