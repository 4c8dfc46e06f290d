import QtQuick
import Tallyglass.Gauges

// A small chart of a metric's recent days: a line over a faint area, each
// day's figure a share (0 to 1) of the height, oldest on the left. Hidden
// without a series.
Item {
    id: spark

    required property var series // numbers from 0 to 1, oldest first
    property color color: Theme.secondary
    property real lineWidth: 1.5

    visible: series.length > 0
    implicitWidth: 48
    implicitHeight: 14

    onSeriesChanged: chart.requestPaint()
    onColorChanged: chart.requestPaint()
    onLineWidthChanged: chart.requestPaint()

    Canvas {
        id: chart
        objectName: "sparklineChart"
        anchors.fill: parent

        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        function trace(context, days) {
            const inset = spark.lineWidth / 2
            const step = (width - spark.lineWidth) / (days - 1)
            context.beginPath()
            for (let day = 0; day < days; ++day) {
                const x = inset + day * step
                const y = inset + (height - spark.lineWidth) * (1 - spark.series[day])
                if (day === 0)
                    context.moveTo(x, y)
                else
                    context.lineTo(x, y)
            }
        }

        onPaint: {
            const context = getContext("2d")
            context.reset()
            const days = spark.series.length
            if (days < 2 || width <= spark.lineWidth)
                return
            trace(context, days)
            context.lineTo(width - spark.lineWidth / 2, height)
            context.lineTo(spark.lineWidth / 2, height)
            context.closePath()
            context.fillStyle = Qt.rgba(spark.color.r, spark.color.g, spark.color.b, 0.2)
            context.fill()

            trace(context, days)
            context.lineWidth = spark.lineWidth
            context.lineJoin = "round"
            context.lineCap = "round"
            context.strokeStyle = spark.color
            context.stroke()
        }
    }
}
