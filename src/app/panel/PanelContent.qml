import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Panel

// Exactly one of: the connect prompt, the metrics, the first refresh's
// problem, or a spinner while the first refresh runs.
Column {
    id: content

    required property UsageStore store
    readonly property bool configured: store.settings.configured
    readonly property bool hasSnapshot: store.snapshot.valid

    signal openSettingsRequested

    Column {
        objectName: "connectPrompt"
        visible: !content.configured
        width: parent.width
        topPadding: 12
        bottomPadding: 12
        spacing: 8

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Connect your Cloudflare account")
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: Theme.primary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(Theme.calloutSize)
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            text: qsTr("Create a read-only token and paste it: two steps.")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.secondary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(Theme.captionSize)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "connectButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Connect…")
            onClicked: content.openSettingsRequested()
        }
    }

    MetricsBlocks {
        visible: content.configured && content.hasSnapshot
        width: parent.width
        store: content.store
    }

    Item {
        objectName: "firstProblem"
        visible: content.configured && !content.hasSnapshot && content.store.hasProblem
        Accessible.role: Accessible.AlertMessage
        Accessible.name: content.store.problem
        width: parent.width
        height: Math.max(80, problemRow.implicitHeight)

        RowLayout {
            id: problemRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 6

            SymbolIcon {
                symbol: "exclamationmark.triangle.fill"
                size: Math.round(Theme.pixels(Theme.calloutSize))
                color: Theme.orange
            }
            Text {
                objectName: "firstProblemText"
                Layout.fillWidth: true
                Layout.maximumWidth: content.width - 40
                text: content.store.problem
                textFormat: Text.PlainText
                color: Theme.orange
                font.family: Theme.family
                font.pixelSize: Theme.pixels(Theme.calloutSize)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Item {
        objectName: "firstRefresh"
        visible: content.configured && !content.hasSnapshot && !content.store.hasProblem
        width: parent.width
        height: 80

        BusyIndicator {
            Accessible.name: qsTr("Refreshing…")
            anchors.centerIn: parent
            width: 24
            height: 24
            running: parent.visible
        }
    }
}
