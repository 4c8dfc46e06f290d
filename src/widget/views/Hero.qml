import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// The fullest metric: a ring, its name, its reading against the limit and,
// when there is a series, a sparkline of its recent days.
RowLayout {
    id: hero

    required property metricView value
    required property string plan
    property var series: [] // Rules.sparkline
    property real ring: 58

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Fullest: %1").arg(Rules.spokenText(hero.value, hero.plan))

    UsageRing {
        id: heroRing
        fraction: Rules.fraction(hero.value, hero.plan)
        lineWidth: hero.ring / 9
        fontSize: hero.ring * 0.27
        Layout.preferredWidth: hero.ring
        Layout.preferredHeight: hero.ring
    }

    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        SectionTitle {
            text: qsTr("Fullest")
        }
        Text {
            objectName: "heroLabel"
            text: hero.value.label
            color: Theme.primary
            font.family: Theme.family
            font.pixelSize: Theme.pixels(13)
            font.weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 4
            Layout.fillWidth: true

            Text {
                objectName: "heroUsage"
                text: Rules.usageText(hero.value, hero.plan, qsTr(" of "))
                color: Theme.secondary
                font: Theme.figureFont(11)
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth) // layouts round widths
            }
            PartialMark {
                value: hero.value
                size: Math.round(Theme.pixels(10))
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Sparkline {
            objectName: "heroSparkline"
            series: hero.series
            color: heroRing.levelColor
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(Theme.pixels(18))
            Layout.topMargin: 3
        }
    }
}
