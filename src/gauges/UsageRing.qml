import QtQuick
import Tallyglass.Gauges

// A circular gauge: the track, the arc from twelve o'clock (at least a dot)
// and the percentage. Colour and text follow the unclamped fraction.
Item {
    id: ring

    required property real fraction
    property real lineWidth: 7
    property real fontSize: 17

    readonly property color levelColor: Theme.levelColor(Rules.levelColor(fraction))

    onFractionChanged: arcs.requestPaint()
    onLineWidthChanged: arcs.requestPaint()
    onLevelColorChanged: arcs.requestPaint()

    Canvas {
        id: arcs
        objectName: "ringArcs"
        anchors.fill: parent

        onPaint: {
            const context = getContext("2d")
            context.reset()
            const side = Math.min(width, height)
            const radius = (side - ring.lineWidth) / 2
            const cx = width / 2
            const cy = height / 2
            context.lineWidth = ring.lineWidth

            context.lineCap = "butt"
            context.strokeStyle = Theme.quaternary
            context.beginPath()
            context.arc(cx, cy, radius, 0, 2 * Math.PI, false)
            context.stroke()

            const drawn = Math.max(Math.min(ring.fraction, 1), 0.005)
            const gradient = context.createLinearGradient(0, cy - radius, 0, cy + radius)
            gradient.addColorStop(0, Theme.gradientTop(ring.levelColor))
            gradient.addColorStop(1, ring.levelColor)
            context.lineCap = "round"
            context.strokeStyle = gradient
            context.beginPath()
            context.arc(cx, cy, radius, -Math.PI / 2, -Math.PI / 2 + drawn * 2 * Math.PI, false)
            context.stroke()
        }
    }

    Text {
        objectName: "ringText"
        anchors.fill: parent
        anchors.margins: ring.lineWidth
        text: Rules.percentText(ring.fraction)
        color: Theme.primary
        font: Theme.figureFont(ring.fontSize, Font.Bold)
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.floor(Theme.pixels(ring.fontSize) * 0.6)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }
}
