import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// One section of a grouped form: an optional header, the rows on a framed
// background, an optional footer in caption size.
ColumnLayout {
    id: section

    property string header: ""
    property string footer: ""
    default property alias rows: body.data

    spacing: 4

    Label {
        visible: section.header !== ""
        text: section.header
        font.bold: true
        Layout.leftMargin: 4
    }
    Frame {
        Layout.fillWidth: true
        padding: 10

        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10
        }
    }
    Label {
        objectName: "sectionFooter"
        visible: section.footer !== ""
        text: section.footer
        wrapMode: Text.Wrap
        color: Theme.secondary
        font.pixelSize: Theme.captionSize * Theme.fontScale
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
    }
}
