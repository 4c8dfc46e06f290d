import QtQuick
import Tallyglass.Gauges

// The refresh symbol, turning clockwise at 420° a second while spinning and
// upright, with no animation running, otherwise.
Item {
    id: glyph

    required property bool spinning

    objectName: "refreshGlyph"
    implicitWidth: 20
    implicitHeight: 20

    SymbolIcon {
        id: icon
        anchors.centerIn: parent
        symbol: "arrow.clockwise"
        size: Theme.scaled(14)
        color: Theme.secondary

        NumberAnimation on rotation {
            objectName: "spin"
            running: glyph.spinning
            from: 0
            to: 360
            duration: 360 / 420 * 1000
            loops: Animation.Infinite
            onStopped: icon.rotation = 0
        }
    }
}
