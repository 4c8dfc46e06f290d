import QtQuick
import Tallyglass.Gauges
import Tallyglass.Panel

// The settings window: 520 wide and at least 560 tall.
Window {
    required property UsageStore store

    objectName: "settingsWindow"
    title: "Tallyglass Settings"
    width: 520
    height: 560
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 560
    color: Theme.background
}
