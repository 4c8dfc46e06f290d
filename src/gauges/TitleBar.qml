import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges

// A window's own title bar, for desktops where neither the compositor nor Qt
// draws one (GNOME on Wayland): the title, dragged to move the window, and a
// close button; with it, the grips that resize the window by its edges.
// Hidden elsewhere, where it takes no room.
Rectangle {
    id: bar

    property Window window: Window.window

    objectName: "titleBar"
    visible: WindowFit.ownTitleBars
    implicitHeight: Math.max(Theme.scaled(32), title.implicitHeight + 12)
    color: Theme.surface

    DragHandler {
        target: null
        onActiveChanged: if (active && bar.window) bar.window.startSystemMove()
    }

    WindowEdges {
        parent: bar.Window.contentItem
        window: bar.window
        visible: bar.visible
    }

    Text {
        id: title
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * (close.width + 16))
        elide: Text.ElideRight
        text: bar.window ? bar.window.title : ""
        color: Theme.primary
        font.bold: true
        font.pixelSize: Theme.pixels(Theme.headlineSize)
        Accessible.ignored: true
    }

    AbstractButton {
        id: close
        objectName: "titleBarClose"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.scaled(22)
        implicitHeight: Theme.scaled(22)
        text: qsTr("Close")
        Accessible.name: text
        hoverEnabled: true
        activeFocusOnTab: true
        onClicked: if (bar.window) bar.window.close()

        FocusMark {
            shown: close.visualFocus
        }

        background: Rectangle {
            radius: width / 2
            color: close.hovered || close.pressed ? Theme.quaternary : "transparent"
        }

        contentItem: Item {
            Repeater {
                model: [45, -45]

                delegate: Rectangle {
                    required property int modelData

                    anchors.centerIn: parent
                    width: Math.round(close.width * 0.5)
                    height: 2
                    rotation: modelData
                    color: close.hovered ? Theme.primary : Theme.secondary
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.quaternary
    }
}
