import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// A collapsed group: the account ID, a Worker typed by name, the dashboard.
FormSection {
    id: section

    required property QtObject controller
    property bool expanded: false

    Button {
        objectName: "advancedToggle"
        text: (section.expanded ? "▾ " : "▸ ") + qsTr("Advanced")
        flat: true
        // A toggle, pressed while expanded: Qt Quick 6.4 has no expanded
        // state to give assistive tools, so the description says it too.
        checkable: true
        checked: section.expanded
        onToggled: section.expanded = checked
        Accessible.name: qsTr("Advanced")
        Accessible.checkable: true
        Accessible.checked: section.expanded
        Accessible.description: section.expanded ? qsTr("Expanded") : qsTr("Collapsed")
    }
    RowLayout {
        visible: section.expanded
        Layout.fillWidth: true
        Label { text: qsTr("Account ID"); Layout.fillWidth: true }
        TextEdit {
            objectName: "accountIDText"
            text: section.controller.account ? section.controller.account.accountID : ""
            readOnly: true
            selectByMouse: true
            color: Theme.primary
            font.family: "monospace"
            font.pixelSize: Theme.captionSize * Theme.fontScale
        }
    }
    RowLayout {
        visible: section.expanded
        Layout.fillWidth: true
        TextField {
            objectName: "customWorkerField"
            Layout.fillWidth: true
            placeholderText: qsTr("A Worker without recent traffic")
            Accessible.name: qsTr("Other Worker name")
            text: section.controller.customWorker
            onTextEdited: section.controller.customWorker = text
            onAccepted: section.controller.useCustomWorker()
        }
        Button {
            objectName: "useWorkerButton"
            text: qsTr("Use")
            enabled: section.controller.canUseCustomWorker
            onClicked: section.controller.useCustomWorker()
        }
    }
    Button {
        objectName: "dashboardLink"
        visible: section.expanded
        text: qsTr("Open the Cloudflare dashboard")
        flat: true
        onClicked: section.controller.openDashboard()
    }
}
