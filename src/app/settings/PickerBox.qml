import QtQuick
import QtQuick.Controls

// A combo box at least as tall as a line of its font and a little room: the
// styles' boxes keep a fixed height that clips a larger font's descenders.
ComboBox {
    id: box

    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(lineMetrics.height) + 6)

    // Qt 6.4 measures the widest entry once, with the font it had then: a
    // font set later (the desktop's, once the window takes it) cut the
    // longest entry. Measured again whenever the font changes.
    onFontChanged: {
        const policy = implicitContentWidthPolicy
        implicitContentWidthPolicy = ComboBox.ContentItemImplicitWidth
        implicitContentWidthPolicy = policy
    }

    FontMetrics {
        id: lineMetrics
        font: box.font
    }
}
