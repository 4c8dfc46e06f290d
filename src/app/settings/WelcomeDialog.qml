import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Settings

// The welcome window: exactly 520 × 560, not resizable.
ApplicationWindow {
    id: window

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property int initialStep: WelcomeController.Connect

    objectName: "welcomeWindow"
    title: qsTr("Welcome to Tallyglass")
    width: 520
    height: 560
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 560
    maximumHeight: 560
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint

    WelcomeView {
        anchors.fill: parent
        store: window.store
        preferences: window.preferences
        alerts: window.alerts
        initialStep: window.initialStep
        onCloseRequested: window.close()
    }
}
