import QtQuick
import QtQuick.Controls
import Tallyglass.Gauges
import Tallyglass.Panel

// The panel the tray icon opens: header, content, a divider and the footer,
// 340 wide at the 13-point body text, wider with a larger desktop font, never
// wider than its screen's room. As a popup it closes when it loses focus or on Escape.
// Never taller than heightLimit: the content scrolls between the header and
// the footer instead.
Window {
    id: panel

    required property UsageStore store
    property bool popup: true
    property bool wasActive: false
    // False while the panel is closed: its content is released.
    property bool open: true
    // The most the panel may take of its screen's height; none when 0.
    property int heightLimit: 0

    signal openSettingsRequested
    signal dashboardRequested
    signal quitRequested
    signal dismissed

    objectName: "menuBarPanel"
    title: qsTr("Tallyglass")
    readonly property size room: {
        panel.screen
        return WindowFit.room(panel)
    }
    readonly property int fittingWidth: WindowFit.fit(Theme.scaled(340), 0, room.width - 2 * 8)
    width: fittingWidth
    // The window follows its content. The limits are bound to the content as
    // well, not to height: from Qt 6.8 setting a limit resizes the window,
    // and a limit bound to height makes a loop that Qt breaks.
    readonly property int fittingHeight: (body.item ? body.item.height : 0) + 2 * 14 + titleBarHeight
    // As a window where nothing else draws its title bar.
    readonly property int titleBarHeight: titleBar.visible ? titleBar.height : 0
    height: fittingHeight
    minimumWidth: fittingWidth
    maximumWidth: fittingWidth
    minimumHeight: fittingHeight
    maximumHeight: fittingHeight
    color: Theme.background
    flags: popup ? (Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint) : Qt.Window

    onVisibleChanged: if (!visible) wasActive = false
    onActiveChanged: {
        if (active)
            wasActive = true
        else if (popup && wasActive)
            dismissed()
    }

    Shortcut {
        sequence: "Escape"
        onActivated: panel.dismissed()
    }

    TitleBar {
        id: titleBar
        width: panel.width
        height: implicitHeight
        visible: !panel.popup && WindowFit.ownTitleBars
    }

    Loader {
        id: body
        x: 14
        y: 14 + panel.titleBarHeight
        width: panel.width - 2 * 14
        active: panel.open
        focus: true

        // Columns, not layouts, stack the blocks: they follow a block that
        // appears or goes while the panel is open.
        sourceComponent: Column {
            id: column
            spacing: 12
            // Holds the focus until a control takes it, for the scrolling keys.
            focus: true
            Keys.onPressed: event => event.accepted = keys.handle(event)

            KeyScrolling {
                id: keys
                flickable: scroller
                focused: panel.activeFocusItem
            }

            PanelHeader {
                id: header
                width: parent.width
                store: panel.store
                onOpenSettingsRequested: panel.openSettingsRequested()
            }

            Flickable {
                id: scroller

                readonly property bool scrolls: contentHeight > height
                readonly property int room: panel.heightLimit - 2 * 14 - header.height - footer.height
                    - divider.height - 3 * column.spacing

                objectName: "contentScroller"
                width: parent.width
                height: panel.heightLimit > 0 ? Math.min(content.height, Math.max(room, 0)) : content.height
                contentWidth: width
                contentHeight: content.height
                clip: scrolls
                interactive: scrolls
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: scroller.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                PanelContent {
                    id: content
                    width: scroller.width - (scroller.scrolls ? scroller.ScrollBar.vertical.width + 4 : 0)
                    store: panel.store
                    onOpenSettingsRequested: panel.openSettingsRequested()
                }
            }

            Rectangle {
                id: divider
                width: parent.width
                height: 1
                color: Theme.quaternary
            }

            PanelFooter {
                id: footer
                width: parent.width
                store: panel.store
                onDashboardRequested: panel.dashboardRequested()
                onOpenSettingsRequested: panel.openSettingsRequested()
                onQuitRequested: panel.quitRequested()
            }
        }
    }
}
