import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Settings

// The settings window: 520 wide and at least 560 tall, the view scrolling
// when the window is shorter than it. Closed, it holds no view.
ApplicationWindow {
    id: window

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property QtObject updater: null
    // False while the window is closed: its view is released.
    property bool open: true

    objectName: "settingsWindow"
    // The desktop adds the application's name: "Settings — Tallyglass".
    title: qsTr("Settings")
    width: 520
    height: Math.max(560, Math.min((body.item ? body.item.view.implicitHeight : 0) + 16, 760))
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 560
    onActiveChanged: if (active && body.item) body.item.view.controller.refreshLaunchAtLogin()

    Loader {
        id: body
        anchors.fill: parent
        active: window.open

        sourceComponent: ScrollView {
            id: scroll

            readonly property alias view: view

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
}
