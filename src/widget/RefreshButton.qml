import QtQuick
import QtQuick.Controls
import Tallyglass.Widget

// The widget's refresh control: its host runs the refresh intent on a click.
AbstractButton {
    id: button

    required property int turns

    objectName: "refreshButton"
    implicitWidth: 18
    implicitHeight: 18
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Refresh")

    contentItem: RefreshGlyph {
        turns: button.turns
    }
}
