import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Settings
import Tallyglass.Welcome

// The first-run welcome: connect, then where things are and two options.
ColumnLayout {
    id: view

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property QtObject desktop: null
    property int initialStep: WelcomeController.Connect
    // The window's focused item, which the view scrolls into sight.
    property Item focused: null
    readonly property alias controller: welcome
    signal closeRequested

    spacing: 0

    WelcomeController {
        id: welcome
        objectName: "welcomeController"
        store: view.store
        preferences: view.preferences
        alerts: view.alerts
        desktop: view.desktop
        step: view.initialStep
    }

    ColumnLayout {
        spacing: 10
        Layout.topMargin: 28
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.fillWidth: true

        Rectangle {
            width: 52
            height: 52
            radius: 12
            Layout.alignment: Qt.AlignHCenter
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.brand, 1.18) }
                GradientStop { position: 1; color: Theme.brand }
            }
            SymbolIcon {
                anchors.centerIn: parent
                symbol: "cloud.fill"
                size: 26
                color: "white"
            }
        }
        Label {
            objectName: "welcomeTitle"
            text: welcome.title
            font.bold: true
            font.pixelSize: 17 * Theme.fontScale
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "welcomeParagraph"
            text: welcome.paragraph
            color: Theme.secondary
            font.pixelSize: Theme.calloutSize * Theme.fontScale
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Row {
            objectName: "stepIndicator"
            spacing: 6
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: welcome.stepCount
                Rectangle {
                    required property int index
                    objectName: "stepCapsule" + index
                    readonly property bool reached: index <= welcome.step
                    width: 28
                    height: 4
                    radius: 2
                    color: reached ? Theme.orange : Theme.quaternary
                }
            }
        }
    }
    ScrollView {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 16
        contentWidth: availableWidth
        focus: true
        Keys.onPressed: event => event.accepted = keys.handle(event)

        KeyScrolling {
            id: keys
            flickable: scroll.contentItem
            focused: view.focused
        }

        ConnectSection {
            id: connectStep
            objectName: "welcomeConnect"
            // A screen reader says "Step 1 of 2" as the focus enters the step.
            Accessible.role: Accessible.Grouping
            Accessible.name: welcome.stepText
            visible: welcome.step === WelcomeController.Connect
            store: view.store
            desktop: view.desktop
            offersFile: true
            title: qsTr("Connect Cloudflare")
            x: 16
            width: scroll.availableWidth - 32
        }
        WelcomeDoneStep {
            id: doneStep
            objectName: "welcomeDone"
            Accessible.role: Accessible.Grouping
            Accessible.name: welcome.stepText
            visible: welcome.step === WelcomeController.Done
            controller: welcome
            x: 16
            width: scroll.availableWidth - 32
        }
    }
    Rectangle {
        height: 1
        color: Theme.quaternary
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.margins: 16
        Layout.fillWidth: true

        Button {
            objectName: "backButton"
            visible: welcome.step === WelcomeController.Done
            text: qsTr("Back")
            onClicked: welcome.back()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "laterButton"
            visible: welcome.step === WelcomeController.Connect && !welcome.connected
            text: qsTr("Later")
            onClicked: view.closeRequested()
        }
        Button {
            objectName: "continueButton"
            visible: welcome.step === WelcomeController.Connect
            enabled: welcome.connected
            highlighted: true
            text: qsTr("Continue")
            onClicked: welcome.next()
        }
        Button {
            objectName: "doneButton"
            visible: welcome.step === WelcomeController.Done
            highlighted: true
            text: qsTr("Done")
            onClicked: view.closeRequested()
        }
    }
    // A step that changes takes the focus to its first control, whose step
    // ("Step 2 of 2") a screen reader says with it.
    Connections {
        target: welcome
        function onStepChanged() {
            const first = (welcome.step === WelcomeController.Done ? doneStep : connectStep)
                .nextItemInFocusChain(true)
            if (first)
                first.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: welcome.step === WelcomeController.Done
        onActivated: view.closeRequested()
    }
}
