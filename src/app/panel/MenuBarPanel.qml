import QtQuick
import Tallyglass.Gauges
import Tallyglass.Panel

// The panel the tray icon opens: header, content, a divider and the footer,
// exactly 340 wide. As a popup it closes when it loses focus or on Escape.
Window {
    id: panel

    required property UsageStore store
    property bool popup: true
    property bool wasActive: false

    signal openSettingsRequested
    signal dashboardRequested
    signal quitRequested
    signal dismissed

    objectName: "menuBarPanel"
    title: "Tallyglass"
    width: 340
    height: column.height + 2 * 14
    minimumWidth: 340
    maximumWidth: 340
    minimumHeight: height
    maximumHeight: height
    color: Theme.background
    flags: popup ? (Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint) : Qt.Window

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

    // Columns, not layouts, stack the blocks: they follow a block that
    // appears or goes while the panel is open.
    Column {
        id: column
        x: 14
        y: 14
        width: panel.width - 2 * 14
        spacing: 12

        PanelHeader {
            width: parent.width
            store: panel.store
            onOpenSettingsRequested: panel.openSettingsRequested()
        }

        PanelContent {
            width: parent.width
            store: panel.store
            onOpenSettingsRequested: panel.openSettingsRequested()
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.quaternary
        }

        PanelFooter {
            width: parent.width
            store: panel.store
            onDashboardRequested: panel.dashboardRequested()
            onOpenSettingsRequested: panel.openSettingsRequested()
            onQuitRequested: panel.quitRequested()
        }
    }
}
