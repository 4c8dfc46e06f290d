import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// A labelled picker whose selection always follows the controller: choosing
// an entry only asks for the change. The picker goes under its label when
// the two do not fit side by side (a long translation).
GridLayout {
    id: row

    property string label: ""
    property var entries: []
    property string textRole: ""
    property int selected: -1
    signal chosen(int index)

    Layout.fillWidth: true
    columns: name.implicitWidth + columnSpacing + box.implicitWidth <= width ? 2 : 1

    Label {
        id: name
        text: row.label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    PickerBox {
        id: box
        objectName: row.objectName + "Box"
        model: row.entries
        textRole: row.textRole
        currentIndex: row.selected
        implicitContentWidthPolicy: ComboBox.WidestText
        Layout.maximumWidth: row.width
        Layout.alignment: Qt.AlignRight
        Accessible.name: row.label
        delegate: MenuItem {
            id: entry
            required property int index
            required property var modelData
            readonly property bool divider: row.textRole !== "" && modelData.divider
            width: ListView.view ? ListView.view.width : implicitWidth
            text: divider ? "" : row.textRole === "" ? modelData : modelData[row.textRole]
            enabled: !divider
            height: divider ? 9 : implicitHeight
            highlighted: box.highlightedIndex === index
            contentItem: MenuItemText { item: entry }

            Rectangle {
                visible: parent.divider
                anchors.verticalCenter: parent.verticalCenter
                x: 6
                width: parent.width - 12
                height: 1
                color: Theme.quaternary
            }
        }
        // A new model resets the box's index; the selection is set again
        // once the box has taken the model.
        onModelChanged: Qt.callLater(box.follow)
        function follow() {
            currentIndex = Qt.binding(() => row.selected)
        }
        onActivated: index => {
            row.chosen(index)
            currentIndex = Qt.binding(() => row.selected)
        }
    }
}
