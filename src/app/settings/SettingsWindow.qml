import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Settings

// The settings window: 520 wide and at least 560 tall, the view scrolling
// when the window is shorter than it.
ApplicationWindow {
    id: window

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property QtObject updater: null

    objectName: "settingsWindow"
    // The desktop adds the application's name: "Settings — Tallyglass".
    title: qsTr("Settings")
    width: 520
    height: Math.max(560, Math.min(view.implicitHeight + 16, 760))
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 560
    onActiveChanged: if (active) view.controller.refreshLaunchAtLogin()

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        SettingsView {
            id: view
            store: window.store
            preferences: window.preferences
            alerts: window.alerts
            updater: window.updater
            x: 16
            y: 8
            width: scroll.availableWidth - 32
        }
    }
}
