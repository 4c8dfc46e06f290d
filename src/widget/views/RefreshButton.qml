import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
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
    ToolTip.text: text
    // Named as its tooltip; the face shows no text.
    text: qsTr("Refresh")

    FocusMark {
        shown: button.visualFocus
    }

    contentItem: RefreshGlyph {
        turns: button.turns
    }
}
