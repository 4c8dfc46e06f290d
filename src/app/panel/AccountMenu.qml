import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Panel

// A borderless pull-down naming the current account; it switches between the
// remembered accounts or adds one.
AbstractButton {
    id: button

    required property UsageStore store

    signal openSettingsRequested

    objectName: "accountMenu"
    implicitWidth: Math.min(label.implicitWidth + chevron.implicitWidth + 4, Theme.scaled(130))
    implicitHeight: label.implicitHeight + 4
    hoverEnabled: true
    ToolTip.visible: hovered && !menu.visible
    ToolTip.text: qsTr("Switch account")
    // A screen reader says the current account and what the button does.
    text: qsTr("Account: %1").arg(store.settings.accountName)
    Accessible.role: Accessible.ButtonMenu
    Accessible.description: ToolTip.text
    onClicked: menu.open()

    FocusMark {
        shown: button.visualFocus
    }

    contentItem: Item {
        Text {
            id: label
            objectName: "accountMenuTitle"
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            text: button.store.settings.accountName
            textFormat: Text.PlainText
            color: Theme.primary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(Theme.captionSize)
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        Text {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "⌄"
            color: Theme.secondary
            font.pixelSize: Theme.pixels(Theme.captionSize)
        }
    }

    Menu {
        id: menu
        objectName: "accountMenuItems"
        y: button.height
        // The focus goes back to the button that opened the menu.
        onClosed: button.forceActiveFocus(Qt.PopupFocusReason)

        Instantiator {
            model: button.store.settings.accounts
            delegate: MenuItem {
                id: accountItem
                required property accountView modelData
                text: modelData.name
                checkable: true
                checked: modelData.id === button.store.settings.accountID
                onTriggered: button.store.startSelectAccount(modelData.id)
                contentItem: MenuItemText { item: accountItem }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Add Account…")
            onTriggered: button.openSettingsRequested()
        }
    }
}
