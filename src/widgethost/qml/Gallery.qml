import QtQuick
import QtQuick.Layouts

// The Add Widget gallery: each kind in each of its sizes. The host puts the
// kind's own view, showing its sample data, into every preview slot.
Rectangle {
    id: gallery

    // [{ kind, name, description, tiles: [{ size, sizeName, width, height }] }]
    property var kinds: []

    signal chosen(string kind, string size)

    implicitWidth: content.implicitWidth + 2 * content.anchors.margins
    implicitHeight: content.implicitHeight + 2 * content.anchors.margins
    color: palette.window

    SystemPalette {
        id: palette
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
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

                            objectName: "galleryTile"
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: tileContent.implicitWidth + 16
                            implicitHeight: tileContent.implicitHeight + 16
                            radius: 8
                            color: pointer.containsMouse ? palette.highlight : "transparent"

                            ColumnLayout {
                                id: tileContent
                                anchors.centerIn: parent
                                spacing: 6

                                // A piece of desktop behind the preview.
                                Rectangle {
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
                                    color: pointer.containsMouse ? palette.highlightedText
                                                                 : palette.windowText
                                }
                            }

                            MouseArea {
                                id: pointer
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: gallery.chosen(section.modelData.kind, tile.modelData.size)
                            }
                        }
                    }
                }
            }
        }
    }
}
