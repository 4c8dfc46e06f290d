import QtQuick
import Tallyglass.Gauges

// A ring around a control while it has the keyboard's focus; put it in the
// control, which it surrounds by two pixels.
Rectangle {
    // Whether the focus came from the keyboard: controls give visualFocus,
    // plain items their active focus.
    required property bool shown

    objectName: "focusMark"
    anchors.fill: parent
    anchors.margins: -2
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: Theme.focusMark
    visible: shown
}
