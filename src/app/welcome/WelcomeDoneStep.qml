import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Settings

// Where Tallyglass lives, and the two options that matter for alerts.
ColumnLayout {
    id: step

    required property QtObject controller

    spacing: 16

    FormSection {
        Layout.fillWidth: true
        FeatureRow {
            symbol: "tray"
            title: qsTr("Find it in the tray")
            detail: qsTr("Click the cloud in the system tray to see every metric. It shows the fullest one's percentage.")
        }
        FeatureRow {
            symbol: "square.grid.2x2"
            title: qsTr("Add the desktop widget")
            detail: qsTr("Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.")
        }
        FeatureRow {
            symbol: "gearshape"
            title: qsTr("Change things later")
            detail: qsTr("The panel's settings button picks a single Worker, your plan, and more.")
        }
    }
    FormSection {
        Layout.fillWidth: true
        SettingSwitch {
            objectName: "welcomeAlerts"
            title: qsTr("Early-warning notifications")
            detail: qsTr("When a metric nears its limit, or suddenly runs far faster than usual.")
            value: step.controller.alertsEnabled
            Layout.fillWidth: true
            onChangeRequested: on => step.controller.alertsEnabled = on
        }
        Label {
            objectName: "welcomeMessage"
            visible: step.controller.message !== ""
            text: step.controller.message
            textFormat: Text.PlainText
            color: Theme.red
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        SettingSwitch {
            objectName: "welcomeLaunchAtLogin"
            title: qsTr("Launch at login")
            detail: qsTr("Alerts need Tallyglass running.")
            value: step.controller.launchAtLogin
            Layout.fillWidth: true
            onChangeRequested: on => step.controller.setLaunchAtLogin(on)
        }
    }
}
