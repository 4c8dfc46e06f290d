import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// Where the project lives and how to support it.
FormSection {
    id: section

    required property QtObject controller

    // Each line only with its link; nothing without either.
    visible: controller.hasSourcePage || controller.hasSponsorPage

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true
            Label {
                objectName: "sourceLine"
                visible: section.controller.hasSourcePage
                text: qsTr("Tallyglass is free and open source")
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "sponsorLine"
                visible: section.controller.hasSponsorPage
                text: qsTr("If it saves you a surprise bill, you can sponsor its development.")
                color: Theme.secondary
                font.pixelSize: Theme.captionSize * Theme.fontScale
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
        Button {
            objectName: "sourceButton"
            visible: section.controller.hasSourcePage
            text: qsTr("Source")
            onClicked: section.controller.openSourcePage()
        }
        Button {
            objectName: "sponsorButton"
            visible: section.controller.hasSponsorPage
            text: qsTr("Sponsor")
            icon.name: "emblem-favorite"
            onClicked: section.controller.openSponsorPage()
        }
    }
}
