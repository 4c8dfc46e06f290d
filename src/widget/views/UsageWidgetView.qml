import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Widget

// One entry in the widget's size: small, medium or large, the placeholder
// before there is anything to show, or the setup view when there is no data. A click outside the refresh control asks for the
// dashboard.
Rectangle {
    id: view

    required property entryView entry
    // The refresh control; the view forwards its clicked signal. The widget's
    // own: a RefreshButton turned by the entry's refresh count.
    property Component refresh: Component {
        RefreshButton {
            turns: view.entry.refreshCount
        }
    }
    property string familyOverride: ""
    // The size the host reports: "small", "medium" or "large".
    property string size: "small"
    // A refresh action runs: the content is shown as pending.
    property bool pending: false

    readonly property int family: WidgetRules.family(familyOverride !== "" ? familyOverride : size)
    readonly property snapshotView snapshot: entry.snapshot
    readonly property string plan: entry.snapshot.plan
    readonly property metricView fullest: Rules.fullestValue(entry.snapshot)

    signal linkActivated
    signal refreshRequested

    color: Theme.background
    radius: 14
    Accessible.role: Accessible.Grouping
    Accessible.name: WidgetRules.spokenName(view.family)

    MouseArea {
        anchors.fill: parent
        onClicked: view.linkActivated()
    }

    Loader {
        objectName: "layout"
        anchors.fill: parent
        anchors.margins: 14
        opacity: view.pending && view.entry.hasSnapshot ? 0.45 : 1
        sourceComponent: view.entry.isPlaceholder ? placeholderLayout
                       : !view.entry.hasSnapshot ? setupLayout
                       : view.family === WidgetRules.Small ? smallLayout
                       : view.family === WidgetRules.Medium ? mediumLayout : largeLayout
    }

    Component {
        id: placeholderLayout
        PlaceholderView {
            family: view.family
        }
    }

    Component {
        id: setupLayout
        SetupView {
            message: WidgetRules.setupMessage(view.entry)
        }
    }

    Component {
        id: smallLayout
        ColumnLayout {
            objectName: "smallLayout"
            spacing: 0

            Header {
                entry: view.entry
                refresh: view.refresh
                compact: true
                Layout.fillWidth: true
                onRefreshRequested: view.refreshRequested()
            }
            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 6
            }
            UsageRing {
                objectName: "smallRing"
                visible: view.fullest.valid
                // With the label and usage below it, one item for a screen reader.
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Fullest: %1").arg(Rules.spokenText(view.fullest, view.plan))
                fraction: Rules.fraction(view.fullest, view.plan)
                lineWidth: 7
                fontSize: 19
                Layout.preferredWidth: 66
                Layout.preferredHeight: 66
            }
            Item {
                visible: view.fullest.valid
                Layout.fillHeight: true
                Layout.minimumHeight: 6
            }
            Text {
                objectName: "smallLabel"
                visible: view.fullest.valid
                text: view.fullest.label
                color: Theme.primary
                font.family: Theme.family
                font.pixelSize: Theme.pixels(12)
                font.weight: Font.DemiBold
                // A longer translation draws a little smaller before it elides.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(font.pixelSize * 0.75)
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                visible: view.fullest.valid
                spacing: 3
                Layout.fillWidth: true

                Text {
                    objectName: "smallUsage"
                    text: Rules.usageText(view.fullest, view.plan, qsTr(" of "))
                    color: Theme.secondary
                    font: Theme.figureFont(10)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth) // layouts round widths
                }
                PartialMark {
                    value: view.fullest
                    size: Math.round(Theme.pixels(9))
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Text {
                objectName: "noLimits"
                visible: !view.fullest.valid
                text: qsTr("No limits measured")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.secondary
                font.family: Theme.family
                font.pixelSize: Theme.pixels(Theme.captionSize)
            }
        }
    }

    Component {
        id: mediumLayout
        ColumnLayout {
            objectName: "mediumLayout"
            spacing: 8

            Header {
                entry: view.entry
                refresh: view.refresh
                Layout.fillWidth: true
                onRefreshRequested: view.refreshRequested()
            }
            RowLayout {
                spacing: 14
                Layout.fillWidth: true

                ColumnLayout {
                    visible: view.fullest.valid
                    spacing: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Fullest: %1").arg(Rules.spokenText(view.fullest, view.plan))
                    Layout.preferredWidth: 92
                    Layout.maximumWidth: 92

                    UsageRing {
                        fraction: Rules.fraction(view.fullest, view.plan)
                        lineWidth: 6
                        fontSize: 15
                        Layout.preferredWidth: 54
                        Layout.preferredHeight: 54
                    }
                    PartialMark {
                        value: view.fullest
                        size: Math.round(Theme.pixels(9))
                        Layout.alignment: Qt.AlignHCenter
                    }
                    Text {
                        objectName: "mediumLabel"
                        text: view.fullest.label
                        color: Theme.primary
                        font.family: Theme.family
                        font.pixelSize: Theme.pixels(11)
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.floor(font.pixelSize * 0.75)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                ColumnLayout {
                    spacing: 7
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter

                    Repeater {
                        model: WidgetRules.rows(view.snapshot, 3)
                        MetricRow {
                            required property metricView modelData
                            objectName: "widgetRow"
                            value: modelData
                            plan: view.plan
                            fontSize: 11
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
            Footer {
                snapshot: view.snapshot
                fullest: view.fullest
                hasProblem: view.entry.hasProblem
                problem: view.entry.problem
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: largeLayout
        ColumnLayout {
            id: large
            objectName: "largeLayout"
            spacing: 10

            readonly property var rows: WidgetRules.rows(view.snapshot, 4)
            readonly property var minor: WidgetRules.underOnePercent(view.snapshot, 4)

            Header {
                entry: view.entry
                refresh: view.refresh
                Layout.fillWidth: true
                onRefreshRequested: view.refreshRequested()
            }
            Hero {
                visible: view.fullest.valid
                value: view.fullest
                plan: view.plan
                series: Rules.sparkline(view.fullest, view.snapshot)
                ring: 58
                Layout.fillWidth: true
            }
            ColumnLayout {
                visible: large.rows.length > 0
                spacing: 7
                Layout.fillWidth: true

                Repeater {
                    model: large.rows
                    MetricRow {
                        required property metricView modelData
                        objectName: "widgetRow"
                        value: modelData
                        plan: view.plan
                        fontSize: 11
                        Layout.fillWidth: true
                    }
                }
            }
            ColumnLayout {
                objectName: "minorBlock"
                visible: large.minor.length > 0
                spacing: 5
                Layout.fillWidth: true

                SectionTitle {
                    text: qsTr("Under 1% of plan")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                CompactMetrics {
                    values: large.minor
                    plan: view.plan
                    fontSize: 10
                    Layout.fillWidth: true
                }
            }
            Item {
                Layout.fillHeight: true
            }
            Text {
                objectName: "widgetBilled"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: text !== ""
                text: Rules.billedText(view.snapshot)
                color: Theme.secondary
                font.family: Theme.family
                font.pixelSize: Theme.pixels(10)
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            Footer {
                snapshot: view.snapshot
                fullest: view.fullest
                hasProblem: view.entry.hasProblem
                problem: view.entry.problem
                Layout.fillWidth: true
            }
        }
    }
}
