import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges

// The connected account: who it is, the account, Worker and plan pickers.
FormSection {
    id: section

    required property QtObject controller

    header: qsTr("Cloudflare")
    footer: controller.footer

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        SymbolIcon {
            symbol: "checkmark.circle.fill"
            color: Theme.green
            size: 22
        }
        ColumnLayout {
            spacing: 1
            Label { text: qsTr("Connected") }
            Label {
                objectName: "accountNameText"
                text: section.controller.accountName
                textFormat: Text.PlainText
                color: Theme.secondary
                font.pixelSize: Theme.captionSize * Theme.fontScale
            }
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "addAccountButton"
            text: qsTr("Add Account…")
            onClicked: section.controller.toggleAddingAccount()
        }
        Button {
            objectName: "removeButton"
            text: section.controller.removeLabel
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Forget this account and its token")
            onClicked: section.controller.removeCurrentAccount()
        }
    }
    // A keyring that is locked or does not answer: the account stays
    // connected, and the next refresh after it opens reads the token.
    RowLayout {
        objectName: "tokenProblem"
        visible: section.controller.tokenProblem !== ""
        spacing: 6
        Layout.fillWidth: true

        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            symbol: "exclamationmark.triangle.fill"
            color: Theme.orange
            size: Math.round(Theme.captionSize * Theme.fontScale)
        }
        Label {
            objectName: "tokenProblemText"
            text: section.controller.tokenProblem
            textFormat: Text.PlainText
            color: Theme.orange
            wrapMode: Text.Wrap
            font.pixelSize: Theme.captionSize * Theme.fontScale
            Layout.fillWidth: true
        }
    }
    PickerRow {
        objectName: "accountPicker"
        visible: section.controller.showsAccountPicker
        label: qsTr("Account")
        entries: section.controller.accountNames
        selected: section.controller.accountIndex
        onChosen: index => section.controller.selectAccount(index)
    }
    PickerRow {
        objectName: "workerPicker"
        label: qsTr("Worker")
        entries: section.controller.workerEntries
        textRole: "label"
        selected: section.controller.workerIndex
        onChosen: index => section.controller.selectWorker(index)
    }
    PickerRow {
        objectName: "planPicker"
        label: qsTr("Plan")
        entries: section.controller.planLabels
        selected: section.controller.planIndex
        onChosen: index => section.controller.selectPlan(index)
    }
    PickerRow {
        objectName: "cycleDayPicker"
        label: qsTr("Billing cycle starts on")
        entries: section.controller.cycleDayLabels
        selected: section.controller.cycleDayIndex
        onChosen: index => section.controller.selectCycleDay(index)
    }
    Label {
        objectName: "cycleDayHint"
        text: qsTr("As on your Cloudflare invoice")
        color: Theme.secondary
        font.pixelSize: Theme.pixels(Theme.captionSize)
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
