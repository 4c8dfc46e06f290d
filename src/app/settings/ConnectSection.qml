import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Settings

// Where a token is handed over: create it, paste it, connect; an account ID
// when the token cannot list its accounts.
FormSection {
    id: section

    required property QtObject store
    property QtObject desktop: null
    property alias title: section.header
    // Whether a token the keyring refuses may go to the file only the user
    // can read instead: only where no account's token is in the keyring yet
    // (the welcome window), as the file then serves every account.
    property bool offersFile: false
    readonly property alias controller: connection
    signal connected

    footer: connection.privacyLine

    ConnectController {
        id: connection
        objectName: "connectController"
        store: section.store
        desktop: section.desktop
        onConnected: section.connected()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        StepLabel {
            n: 1
            title: qsTr("Create a read-only token")
            detail: qsTr("Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.")
            Layout.fillWidth: true
        }
        Button {
            objectName: "createTokenButton"
            text: qsTr("Create Token…")
            onClicked: connection.openTokenPage()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        StepLabel {
            n: 2
            title: qsTr("Paste it here")
            detail: qsTr("The account and your Workers are found from the token.")
            Layout.fillWidth: true
        }
        Button {
            objectName: "pasteButton"
            text: qsTr("Paste")
            icon.name: "edit-paste"
            enabled: !connection.connecting
            onClicked: connection.paste()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        TextField {
            objectName: "tokenField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Or paste the token into this field")
            // Assistive tools read this name and nothing of the text
            // (SecretTextAccessible).
            property string secretName: qsTr("Token")
            Accessible.name: secretName
            text: connection.tokenDraft
            onTextEdited: connection.tokenDraft = text
            onAccepted: connection.connectAccount()
        }
        BusyIndicator {
            objectName: "connectSpinner"
            visible: connection.connecting
            running: visible
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        Button {
            objectName: "connectButton"
            visible: !connection.connecting
            text: qsTr("Connect")
            enabled: connection.canConnect
            onClicked: connection.connectAccount()
        }
    }
    ColumnLayout {
        objectName: "accountIDBlock"
        visible: connection.needsAccountID
        spacing: 6
        Layout.fillWidth: true

        Label {
            text: qsTr("This token can't list its accounts (it's a user token). Paste your Account ID, or any dashboard URL that contains it.")
            color: Theme.secondary
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                objectName: "accountIDField"
                Layout.fillWidth: true
                placeholderText: qsTr("32 hex characters")
                Accessible.name: qsTr("Account ID")
                text: connection.accountIDDraft
                onTextEdited: connection.accountIDDraft = text
                onAccepted: connection.connectAccount()
            }
            Button {
                objectName: "findItLink"
                text: qsTr("Find it")
                flat: true
                onClicked: connection.openAccountIDHelp()
            }
        }
    }
    RowLayout {
        objectName: "connectError"
        visible: connection.connectError !== ""
        spacing: 4
        Layout.fillWidth: true

        SymbolIcon {
            symbol: "exclamationmark.triangle.fill"
            color: Theme.red
            size: 12
            Layout.alignment: Qt.AlignTop
        }
        Label {
            objectName: "connectErrorText"
            text: connection.connectError
            textFormat: Text.PlainText
            color: Theme.red
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
    RowLayout {
        objectName: "fileOffer"
        visible: section.offersFile && connection.keyringRefused && !connection.connecting
        spacing: 10
        Layout.fillWidth: true

        Label {
            objectName: "fileOfferText"
            text: connection.fileOffer
            color: Theme.secondary
            font.pixelSize: Theme.captionSize * Theme.fontScale
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            objectName: "keepInFileButton"
            text: qsTr("Keep It in a File")
            onClicked: connection.keepInFile()
        }
    }
}
