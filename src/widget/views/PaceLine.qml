import QtQuick
import Tallyglass.Gauges
import Tallyglass.Widget

// Where usage is heading (WidgetRules.paceLine), in the colour of the bill
// or of the fullest metric's projected level; hidden when nothing applies.
// The container sets the font.
Text {
    required property snapshotView snapshot
    required property metricView fullest

    objectName: "widgetPace"
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    visible: text !== ""
    text: WidgetRules.paceLine(snapshot)
    color: WidgetRules.paceLineIsBill(snapshot) ? Theme.orange
                                                : Theme.levelColor(Rules.paceLevel(fullest))
    // A longer translation draws a little smaller before it elides.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.floor(font.pixelSize * 0.75)
    elide: Text.ElideRight
    maximumLineCount: 1
}
