import QtQuick
import Tallyglass.Gauges

// The application's tile: a white cloud on an orange rounded square.
Rectangle {
    implicitWidth: Theme.scaled(28)
    implicitHeight: Theme.scaled(28)
    radius: Theme.scaled(7)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.brand, 1.18) }
        GradientStop { position: 1; color: Theme.brand }
    }

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "cloud.fill"
        size: Math.round(Theme.pixels(15) * 1.15)
        color: "white"
    }
}
