import QtQuick
import Tallyglass.Gauges

// A linear gauge as tall as its height: a track and a fill of the fraction
// of the width it gets, never shorter than it is tall.
Item {
    id: bar

    required property real fraction

    readonly property color levelColor: Theme.levelColor(Rules.levelColor(fraction))

    implicitHeight: 4

    Rectangle {
        width: bar.width
        height: bar.height
        radius: height / 2
        color: Theme.quaternary
    }

    Rectangle {
        objectName: "barFill"
        width: Math.max(bar.fraction < 1 ? bar.width * bar.fraction : bar.width, bar.height)
        height: bar.height
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientTop(bar.levelColor) }
            GradientStop { position: 1; color: bar.levelColor }
        }
    }
}
