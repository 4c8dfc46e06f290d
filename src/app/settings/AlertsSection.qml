import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Settings

// The alert options; every change is written at once.
FormSection {
    id: section

    property alias preferences: alerts.preferences
    property alias engine: alerts.engine
    property alias plan: alerts.plan
    property alias desktop: alerts.desktop

    header: qsTr("Alerts")
    footer: qsTr("Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.")

    AlertsController {
        id: alerts
        objectName: "alertsController"
    }
    Component.onCompleted: alerts.checkPermission()

    SettingSwitch {
        objectName: "alertsEnabled"
        title: qsTr("Early-warning notifications")
        value: alerts.enabled
        Layout.fillWidth: true
        onChangeRequested: on => alerts.enabled = on
    }
    RowLayout {
        objectName: "thresholdRow"
        visible: alerts.enabled
        Layout.fillWidth: true
        Label { text: qsTr("Warn at"); Layout.fillWidth: true }
        PickerBox {
            objectName: "thresholdPicker"
            model: alerts.thresholdLabels
            currentIndex: alerts.thresholdIndex
            implicitContentWidthPolicy: ComboBox.WidestText
            Accessible.name: qsTr("Warn at")
            onActivated: index => alerts.selectThreshold(index)
        }
    }
    RowLayout {
        objectName: "budgetRow"
        visible: alerts.enabled && alerts.showsBudget
        Layout.fillWidth: true
        Label {
            text: qsTr("Warn when estimated charges pass")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        PickerBox {
            objectName: "budgetPicker"
            model: alerts.budgetLabels
            currentIndex: alerts.budgetIndex
            implicitContentWidthPolicy: ComboBox.WidestText
            Accessible.name: qsTr("Warn when estimated charges pass")
            onActivated: index => alerts.selectBudget(index)
        }
    }
    SettingSwitch {
        objectName: "spikes"
        visible: alerts.enabled
        title: qsTr("Unusual spikes")
        detail: qsTr("A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.")
        value: alerts.spikes
        Layout.fillWidth: true
        onChangeRequested: on => alerts.spikes = on
    }
    RowLayout {
        objectName: "deniedRow"
        visible: alerts.enabled && alerts.denied
        spacing: 6
        Layout.fillWidth: true

        SymbolIcon {
            symbol: "bell.slash"
            color: Theme.orange
        }
        Label {
            text: qsTr("No notification service answers, so Tallyglass can't show notifications.")
            color: Theme.orange
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            objectName: "openNotificationSettings"
            visible: alerts.canOpenNotificationSettings
            text: qsTr("Open")
            onClicked: alerts.openNotificationSettings()
        }
    }
    Label {
        objectName: "alertsMessage"
        visible: alerts.message !== ""
        text: alerts.message
        textFormat: Text.PlainText
        color: Theme.red
        font.pixelSize: Theme.captionSize * Theme.fontScale
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    RowLayout {
        visible: alerts.enabled
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        Button {
            objectName: "testNotificationButton"
            text: qsTr("Send Test Notification")
            onClicked: alerts.sendTestNotification()
        }
    }
}
