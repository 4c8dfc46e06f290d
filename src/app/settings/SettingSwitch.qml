import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// A toggle with a title and an optional description below it. It always
// shows value: a click only asks for the change.
Item {
    id: row

    property string title: ""
    property string detail: ""
    property bool value: false
    signal changeRequested(bool on)

    implicitWidth: texts.implicitWidth + toggle.implicitWidth + 10
    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight)

    ColumnLayout {
        id: texts
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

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
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: row.value
        Accessible.name: row.title
        onToggled: {
            const wanted = checked
            checked = Qt.binding(() => row.value)
            row.changeRequested(wanted)
        }
    }
}
