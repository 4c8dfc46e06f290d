import QtQuick
import QtQuick.Controls

// A combo box at least as tall as a line of its font and a little room: the
// styles' boxes keep a fixed height that clips a larger font's descenders.
ComboBox {
    id: box

    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(lineMetrics.height) + 6)

    FontMetrics {
        id: lineMetrics
        font: box.font
    }
}
