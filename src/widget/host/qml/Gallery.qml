import QtQuick
import QtQuick.Layouts
import Tallyglass.Gauges

// The Add Widget gallery: each kind in each of its sizes. The host puts the
// kind's own view, showing its sample data, into every preview slot.
Rectangle {
    id: gallery

    // [{ kind, name, description, tiles: [{ size, sizeName, width, height }] }]
    property var kinds: []

    signal chosen(string kind, string size)

    implicitWidth: content.implicitWidth + 2 * content.anchors.margins
    implicitHeight: content.implicitHeight + 2 * content.anchors.margins + titleBarHeight
    // Where nothing else draws the window's title bar.
    readonly property int titleBarHeight: titleBar.visible ? titleBar.height : 0
    color: palette.window

    SystemPalette {
        id: palette
    }

    TitleBar {
        id: titleBar
        width: parent.width
        height: implicitHeight
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 16 + gallery.titleBarHeight
        spacing: 16

        Repeater {
            model: gallery.kinds

            delegate: ColumnLayout {
                id: section

                required property var modelData

                spacing: 4

                Text {
                    objectName: "galleryKindName"
                    text: section.modelData.name
                    color: palette.windowText
                    font.bold: true
                    font.pixelSize: 15
                }
                Text {
                    text: section.modelData.description
                    color: palette.windowText
                    opacity: 0.7
                }
                RowLayout {
                    Layout.topMargin: 8
                    spacing: 12

                    Repeater {
                        model: section.modelData.tiles

                        delegate: Rectangle {
                            id: tile

                            required property var modelData

                            readonly property bool lit: pointer.containsMouse || activeFocus

                            function choose() {
                                gallery.chosen(section.modelData.kind, tile.modelData.size)
                            }

                            objectName: "galleryTile"
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: tileContent.implicitWidth + 16
                            implicitHeight: tileContent.implicitHeight + 16
                            radius: 8
                            color: lit ? palette.highlight : "transparent"
                            // A button for the keyboard and screen readers:
                            // Tab reaches it, Return or Space chooses it.
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Add %1, %2").arg(section.modelData.name)
                                .arg(tile.modelData.sizeName)
                            Accessible.focusable: true
                            Accessible.onPressAction: choose()
                            Keys.onPressed: event => {
                                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                        || event.key === Qt.Key_Space) {
                                    event.accepted = true
                                    tile.choose()
                                }
                            }

                            Rectangle {
                                objectName: "focusMark"
                                anchors.fill: parent
                                anchors.margins: -2
                                radius: 10
                                color: "transparent"
                                border.width: 2
                                border.color: palette.windowText
                                visible: tile.activeFocus
                            }

                            ColumnLayout {
                                id: tileContent
                                anchors.centerIn: parent
                                spacing: 6

                                // A piece of desktop behind the preview.
                                Rectangle {
                                    // The sample view is a picture: its
                                    // controls take no focus or clicks.
                                    enabled: false
                                    implicitWidth: preview.implicitWidth + 20
                                    implicitHeight: preview.implicitHeight + 20
                                    radius: 10
                                    color: palette.mid

                                    Item {
                                        id: preview
                                        objectName: "galleryPreview"
                                        property string kind: section.modelData.kind
                                        property string size: tile.modelData.size
                                        anchors.centerIn: parent
                                        implicitWidth: tile.modelData.width
                                        implicitHeight: tile.modelData.height
                                        width: implicitWidth
                                        height: implicitHeight
                                    }
                                }
                                Text {
                                    objectName: "gallerySizeName"
                                    Layout.alignment: Qt.AlignHCenter
                                    text: tile.modelData.sizeName
                                    font.pixelSize: 13
                                    color: tile.lit ? palette.highlightedText
                                                                 : palette.windowText
                                }
                            }

                            MouseArea {
                                id: pointer
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: tile.choose()
                            }
                        }
                    }
                }
            }
        }
    }
}
