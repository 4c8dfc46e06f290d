import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Panel

// Refreshes now; its glyph turns while the store refreshes.
AbstractButton {
    id: button

    required property UsageStore store

    objectName: "refreshButton"
    implicitWidth: Theme.scaled(20)
    implicitHeight: Theme.scaled(20)
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: text
    // Named as its tooltip; the face shows no text.
    text: store.refreshing ? qsTr("Refreshing…") : qsTr("Refresh now")
    onClicked: store.startRefresh(0)

    FocusMark {
        shown: button.visualFocus
    }

    contentItem: SpinningRefreshGlyph {
        spinning: button.store.refreshing
    }
}
