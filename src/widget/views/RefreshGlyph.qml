import QtQuick
import Tallyglass.Gauges

// The refresh symbol, turned once for each counted refresh.
Item {
    id: glyph

    required property int turns

    implicitWidth: 18
    implicitHeight: 18

    SymbolIcon {
        objectName: "refreshGlyph"
        anchors.centerIn: parent
        symbol: "arrow.clockwise"
        size: Theme.pixels(10)
        color: Theme.secondary
        rotation: glyph.turns * 360

        // Settles in 0.9 s without overshooting.
        Behavior on rotation {
            NumberAnimation {
                duration: 900
                easing.type: Easing.OutCubic
            }
        }
    }
}
