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
    readonly property alias controller: settings

    objectName: "settingsView"
    spacing: 16

    SettingsController {
        id: settings
        objectName: "settingsController"
        store: view.store
        preferences: view.preferences
        desktop: view.desktop
    }
    Component.onCompleted: settings.activate()

    ConnectSection {
        objectName: "connectSection"
        visible: !settings.configured
        store: view.store
        desktop: view.desktop
        title: qsTr("Connect Cloudflare")
        Layout.fillWidth: true
        onConnected: settings.reloadAfterConnect()
    }
    AccountSection {
        objectName: "accountSection"
        visible: settings.configured
        controller: settings
        Layout.fillWidth: true
    }
    Loader {
        objectName: "addAccountLoader"
        active: settings.addingAccount
        visible: active && settings.configured
        Layout.fillWidth: true
        sourceComponent: ConnectSection {
            objectName: "addAccountSection"
            store: view.store
            desktop: view.desktop
            title: qsTr("Add an account")
            onConnected: settings.reloadAfterConnect()
        }
    }
    AlertsSection {
        objectName: "alertsSection"
        preferences: view.preferences
        engine: view.alerts
        plan: settings.plan
        desktop: view.desktop
        Layout.fillWidth: true
    }
    GeneralSection {
        objectName: "generalSection"
        controller: settings
        updater: view.updater
        Layout.fillWidth: true
    }
    AdvancedSection {
        objectName: "advancedSection"
        visible: settings.configured
        controller: settings
        Layout.fillWidth: true
    }
    AboutRow {
        controller: settings
        Layout.fillWidth: true
    }
}
