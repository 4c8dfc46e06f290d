import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Settings

// The settings window: 520 wide and at least 560 tall at the 13-point body
// text, larger with a larger desktop font, never larger than the room its
// screen leaves; the view scrolls when the window is shorter than it.
// Closed, it holds no view.
ApplicationWindow {
    id: window

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property QtObject updater: null
    // The desktop's facilities (browser, launch at login); none: nothing opens.
    property QtObject desktop: null
    // False while the window is closed: its view is released.
    property bool open: true

    objectName: "settingsWindow"
    // The desktop adds the application's name: "Settings — Tallyglass".
    title: qsTr("Settings")
    readonly property size room: {
        window.screen
        return WindowFit.room(window)
    }
    readonly property int fittingWidth: WindowFit.fit(Theme.scaled(520), 0, room.width)
    readonly property int fittingMinimumHeight: WindowFit.fit(560, 0, room.height)
    width: fittingWidth
    height: WindowFit.fit(Math.min((body.item ? body.item.view.implicitHeight : 0) + 16,
                                   Theme.scaled(760)) + titleBarHeight, 560, room.height)
    minimumWidth: fittingWidth
    maximumWidth: fittingWidth
    minimumHeight: fittingMinimumHeight
    readonly property int titleBarHeight: header.visible ? header.height : 0
    onActiveChanged: if (active && body.item) body.item.view.general.refreshLaunchAtLogin()

    header: TitleBar {}

    Shortcut {
        sequences: ["Ctrl+W", "Escape"]
        onActivated: window.close()
    }

    Loader {
        id: body
        anchors.fill: parent
        active: window.open
        focus: true

        sourceComponent: ScrollView {
            id: scroll

            readonly property alias view: view

            contentWidth: availableWidth
            // Holds the focus until a control takes it, for the scrolling keys.
            focus: true
            Keys.onPressed: event => event.accepted = keys.handle(event)

            KeyScrolling {
                id: keys
                flickable: scroll.contentItem
                focused: window.activeFocusItem
            }

            SettingsView {
                id: view
                store: window.store
                preferences: window.preferences
                alerts: window.alerts
                updater: window.updater
                desktop: window.desktop
                x: 16
                y: 8
                width: scroll.availableWidth - 32
            }
        }
    }
}
