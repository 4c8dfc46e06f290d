import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Panel

// When the snapshot was fetched, the plan status, and the dashboard, settings
// and quit buttons; below them, on the paid plan, where the bill is heading
// and what Cloudflare itself has billed so far, where the token may read it.
ColumnLayout {
    id: footer

    required property UsageStore store
    readonly property bool showsData: store.settings.configured && store.snapshot.valid
    property date now: PanelRules.currentTime()

    signal dashboardRequested
    signal openSettingsRequested
    signal quitRequested

    spacing: 4

    Timer {
        interval: 30000
        repeat: true
        running: footer.showsData
        onTriggered: footer.now = PanelRules.currentTime()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        // The texts give way to the buttons on a narrow panel.
        Text {
            objectName: "updatedText"
            Layout.minimumWidth: 0
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            visible: footer.showsData
            text: PanelRules.updatedText(footer.store.snapshot.fetchedAt, footer.now)
            color: Theme.secondary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(Theme.captionSize)
        }

        PlanStatus {
            Layout.minimumWidth: 0
            visible: footer.showsData
            snapshot: footer.store.snapshot
            font: Qt.font({ family: Theme.family, pixelSize: Theme.pixels(Theme.captionSize) })
        }

        Item {
            Layout.fillWidth: true
        }

        IconButton {
            objectName: "dashboardButton"
            symbol: "safari"
            help: qsTr("Open the Cloudflare dashboard")
            onClicked: footer.dashboardRequested()
        }
        IconButton {
            objectName: "settingsButton"
            symbol: "gearshape"
            help: qsTr("Settings")
            onClicked: footer.openSettingsRequested()
        }
        IconButton {
            objectName: "quitButton"
            symbol: "power"
            help: qsTr("Quit Tallyglass")
            onClicked: footer.quitRequested()
        }
    }

    Text {
        objectName: "billPace"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Layout.fillWidth: true
        visible: footer.showsData && text !== ""
        text: Rules.billPaceText(footer.store.snapshot)
        color: Theme.orange
        font.family: Theme.family
        font.pixelSize: Theme.pixels(Theme.captionSize)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Text {
        objectName: "billedText"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Layout.fillWidth: true
        visible: footer.showsData && text !== ""
        text: Rules.billedText(footer.store.snapshot)
        color: Theme.secondary
        font.family: Theme.family
        font.pixelSize: Theme.pixels(Theme.captionSize)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
