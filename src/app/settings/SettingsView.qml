import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyglass.Gauges
import Tallyglass.Settings

// The settings: the account, alerts, general options, advanced options and
// the about row. Every change is saved at once.
ColumnLayout {
    id: view

    required property QtObject store
    required property QtObject preferences
    property QtObject alerts: null
    property QtObject desktop: null
    property QtObject updater: null
    readonly property alias general: general
    objectName: "settingsView"
    spacing: 16

    // A controller for each section; the account's failures show in the
    // general section's message line, as every other section's do.
    AccountController {
        id: account
        objectName: "accountController"
        store: view.store
        onFailed: message => general.showFailure(message)
    }
    GeneralController {
        id: general
        objectName: "generalController"
        preferences: view.preferences
        desktop: view.desktop
    }
    AdvancedController {
        id: advanced
        objectName: "advancedController"
        account: account
        desktop: view.desktop
    }
    AboutController {
        id: about
        objectName: "aboutController"
        desktop: view.desktop
    }
    Component.onCompleted: {
        general.refreshLaunchAtLogin()
        account.activate()
    }

    ConnectSection {
        objectName: "connectSection"
        visible: !account.configured
        store: view.store
        desktop: view.desktop
        title: qsTr("Connect Cloudflare")
        Layout.fillWidth: true
        onConnected: account.reloadAfterConnect()
    }
    AccountSection {
        objectName: "accountSection"
        visible: account.configured
        controller: account
        Layout.fillWidth: true
    }
    Loader {
        objectName: "addAccountLoader"
        active: account.addingAccount
        visible: active && account.configured
        Layout.fillWidth: true
        sourceComponent: ConnectSection {
            objectName: "addAccountSection"
            store: view.store
            desktop: view.desktop
            title: qsTr("Add an account")
            onConnected: account.reloadAfterConnect()
        }
    }
    AlertsSection {
        objectName: "alertsSection"
        preferences: view.preferences
        engine: view.alerts
        plan: account.plan
        desktop: view.desktop
        Layout.fillWidth: true
    }
    GeneralSection {
        objectName: "generalSection"
        controller: general
        updater: view.updater
        Layout.fillWidth: true
    }
    AdvancedSection {
        objectName: "advancedSection"
        visible: account.configured
        controller: advanced
        Layout.fillWidth: true
    }
    AboutRow {
        controller: about
        Layout.fillWidth: true
    }
}
