import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Settings
import Tallyglass.Welcome

// The welcome window: 520 × 560 at the 13-point body text, larger with a
// larger desktop font, not resizable; never larger than the room its screen
// leaves, the view then scrolling. Closed, it holds no view.
ApplicationWindow {
    id: window

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    // The desktop's facilities (browser, launch at login); none: nothing opens.
    property QtObject desktop: null
    property int initialStep: WelcomeController.Connect
    // False while the window is closed: its view is released.
    property bool open: true

    objectName: "welcomeWindow"
    title: qsTr("Welcome to Tallyglass")
    readonly property size room: {
        window.screen
        return WindowFit.room(window)
    }
    readonly property int fittingWidth: WindowFit.fit(Theme.scaled(520), 0, room.width)
    readonly property int fittingHeight: WindowFit.fit(Theme.scaled(560) + titleBarHeight, 0,
                                                       room.height)
    readonly property int titleBarHeight: header.visible ? header.height : 0
    width: fittingWidth
    height: fittingHeight
    minimumWidth: fittingWidth
    maximumWidth: fittingWidth
    minimumHeight: fittingHeight
    maximumHeight: fittingHeight
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint

    header: TitleBar {}

    Shortcut {
        sequences: ["Ctrl+W", "Escape"]
        onActivated: window.close()
    }

    Loader {
        anchors.fill: parent
        active: window.open
        focus: true

        sourceComponent: Flickable {
            id: scroller
            objectName: "welcomeScroller"
            contentWidth: width
            contentHeight: Math.max(view.implicitHeight, height)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn
                                                                 : ScrollBar.AlwaysOff
            }

            WelcomeView {
                id: view
                focused: window.activeFocusItem
                width: scroller.width
                height: scroller.contentHeight
                store: window.store
                preferences: window.preferences
                alerts: window.alerts
                desktop: window.desktop
                initialStep: window.initialStep
                onCloseRequested: window.close()
            }
        }
    }
}
