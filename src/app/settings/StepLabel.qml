import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// A numbered step: an orange badge with the number, the title, and the
// detail below it wrapping as it needs.
RowLayout {
    id: step

    required property int n
    required property string title
    required property string detail

    spacing: 10

    Rectangle {
        width: 20
        height: 20
        radius: 10
        Layout.alignment: Qt.AlignTop
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientTop(Theme.orange) }
            GradientStop { position: 1; color: Theme.orange }
        }
        Label {
            anchors.centerIn: parent
            text: step.n.toString()
            color: "white"
            font.bold: true
            font.pixelSize: Theme.captionSize * Theme.fontScale
        }
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Label {
            text: step.title
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            text: step.detail
            color: Theme.secondary
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
