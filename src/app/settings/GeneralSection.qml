import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// The tray percentage, launch at login, updates, and the last failure.
FormSection {
    id: section

    required property QtObject controller
    property QtObject updater: null

    header: qsTr("General")

    SettingSwitch {
        objectName: "showsPercent"
        title: qsTr("Show percentage in the tray")
        value: section.controller.menuBarShowsPercent
        Layout.fillWidth: true
        onChangeRequested: on => section.controller.menuBarShowsPercent = on
    }
    SettingSwitch {
        objectName: "launchAtLogin"
        title: qsTr("Launch at login")
        value: section.controller.launchAtLogin
        Layout.fillWidth: true
        onChangeRequested: on => section.controller.setLaunchAtLogin(on)
    }
    RowLayout {
        objectName: "updateRow"
        visible: section.updater !== null && section.updater.isAvailable === true
        Layout.fillWidth: true

        SettingSwitch {
            title: qsTr("Check for updates automatically")
            value: section.updater ? section.updater.automaticChecks : false
            Layout.fillWidth: true
            onChangeRequested: on => section.updater.automaticChecks = on
        }
        Button {
            text: qsTr("Check Now")
            onClicked: section.updater.checkNow()
        }
    }
    Connections {
        target: section.updater
        ignoreUnknownSignals: true
        function onSaveFailed(message) { section.controller.showFailure(message) }
    }
    Label {
        objectName: "messageText"
        visible: section.controller.message !== ""
        text: section.controller.message
        textFormat: Text.PlainText
        color: Theme.red
        font.pixelSize: Theme.captionSize * Theme.fontScale
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
