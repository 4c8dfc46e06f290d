import QtQuick
import Tallyglass.Gauges
import Tallyglass.Panel

// The settings window: 520 wide and at least 560 tall.
Window {
    required property UsageStore store
    // The updater, when the app has one (its update row shows only when available).
    property QtObject updater: null

    objectName: "settingsWindow"
    title: "Tallyglass Settings"
    width: 520
    height: 560
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 560
    color: Theme.background
}
