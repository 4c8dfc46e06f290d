import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// The fullest metric on a card: its ring, label and usage, and its pace
// where the projection changes its verdict.
Rectangle {
    id: card

    required property metricView value
    required property string plan
    required property snapshotView snapshot

    objectName: "headlineCard"
    // One item for a screen reader: the card's texts, said once.
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Fullest: %1").arg(Rules.spokenText(card.value, card.plan, card.snapshot))
    implicitHeight: row.implicitHeight + 2 * 12
    radius: 10
    color: Theme.surface

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 14

        UsageRing {
            objectName: "headlineRing"
            Layout.preferredWidth: Theme.scaled(64)
            Layout.preferredHeight: Theme.scaled(64)
            fraction: Rules.fraction(card.value, card.plan)
            lineWidth: 7
            fontSize: 17
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            SectionTitle {
                text: qsTr("Fullest")
            }
            Text {
                objectName: "headlineLabel"
                Layout.fillWidth: true
                text: card.value.label
                color: Theme.primary
                font.family: Theme.family
                font.pixelSize: Theme.pixels(14)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 4

                Text {
                    objectName: "headlineUsage"
                    text: Rules.usageText(card.value, card.plan, qsTr(" of "))
                    color: Theme.secondary
                    font: Theme.figureFont(12)
                }
                PartialMark {
                    value: card.value
                    size: Math.round(Theme.pixels(11))
                }
            }
            Text {
                objectName: "headlinePace"
                Layout.fillWidth: true
                visible: text !== ""
                text: Rules.paceText(card.value, card.snapshot)
                color: Theme.levelColor(Rules.paceLevel(card.value))
                font.family: Theme.family
                font.pixelSize: Theme.pixels(Theme.captionSize)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "headlineBilled"
                Layout.fillWidth: true
                visible: text !== ""
                text: Rules.billedNote(card.value)
                color: Theme.orange
                font.family: Theme.family
                font.pixelSize: Theme.pixels(Theme.captionSize)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
