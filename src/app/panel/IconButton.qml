import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges

// A borderless 20×20 button (grown with the font) showing a symbol, with help as its tooltip.
AbstractButton {
    id: button

    required property string symbol
    required property string help

    implicitWidth: Theme.scaled(20)
    implicitHeight: Theme.scaled(20)
    // Named as its tooltip; the face shows no text.
    text: help
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: help

    FocusMark {
        shown: button.visualFocus
    }

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: Theme.scaled(15)
            color: button.hovered ? Theme.primary : Theme.secondary
        }
    }
}
