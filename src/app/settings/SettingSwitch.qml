import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// A toggle with a title and an optional description below it. It always
// shows value: a click only asks for the change.
RowLayout {
    id: row

    property string title: ""
    property string detail: ""
    property bool value: false
    signal changeRequested(bool on)

    spacing: 10

    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Label {
            text: row.title
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            visible: row.detail !== ""
            text: row.detail
            color: Theme.secondary
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
    Switch {
        id: toggle
        objectName: row.objectName + "Switch"
        checked: row.value
        Accessible.name: row.title
        onToggled: {
            const wanted = checked
            checked = Qt.binding(() => row.value)
            row.changeRequested(wanted)
        }
    }
}
