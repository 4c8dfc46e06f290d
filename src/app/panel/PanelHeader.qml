import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Panel

// The tile, the title with its subtitle, and (when connected) the account
// menu and the refresh button.
RowLayout {
    id: header

    required property UsageStore store
    readonly property bool configured: store.settings.configured

    signal openSettingsRequested

    spacing: 10

    AppTile {}

    // Also the header's flexible space.
    Column {
        Layout.fillWidth: true
        spacing: 1

        Text {
            objectName: "panelTitle"
            width: parent.width
            text: qsTr("Tallyglass")
            color: Theme.primary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(Theme.headlineSize)
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "subtitle"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            visible: header.configured && header.store.snapshot.valid
            text: PanelRules.subtitle(header.store.snapshot, PanelRules.currentTime())
            color: Theme.secondary
            font: Theme.figureFont(Theme.captionSize)
            // A desktop font that runs wider than the panel's width was
            // made for draws it a little smaller; a longer translation
            // takes a second line.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(Theme.pixels(Theme.captionSize) * 0.8)
            elide: Text.ElideRight
        }
    }

    AccountMenu {
        visible: header.configured
        store: header.store
        onOpenSettingsRequested: header.openSettingsRequested()
    }

    RefreshButton {
        visible: header.configured
        store: header.store
    }
}
