import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Settings

// The welcome window: exactly 520 × 560, not resizable. Closed, it holds no
// view.
ApplicationWindow {
    id: window

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property int initialStep: WelcomeController.Connect
    // False while the window is closed: its view is released.
    property bool open: true

    objectName: "welcomeWindow"
    title: qsTr("Welcome to Tallyglass")
    width: 520
    height: 560
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 560
    maximumHeight: 560
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint

    Loader {
        anchors.fill: parent
        active: window.open

        sourceComponent: WelcomeView {
            store: window.store
            preferences: window.preferences
            alerts: window.alerts
            initialStep: window.initialStep
            onCloseRequested: window.close()
        }
    }
}
