pragma Singleton
import QtQuick
import Tallyglass.Gauges

// Every colour, font and symbol the gauges and the panel use, over the
// desktop's palette and fonts.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette {
        colorGroup: SystemPalette.Active
    }

    // Hierarchical text styles: each a step lighter than the previous.
    readonly property color primary: palette.windowText
    readonly property color secondary: faded(0.68)
    readonly property color tertiary: faded(0.5)
    readonly property color quaternary: faded(0.24)
    readonly property color background: palette.window
    // A card on the background.
    readonly property color surface: Rules.surfaceColor(background, primary)
    // The keyboard focus mark: 3:1 or more against a light or a dark window.
    readonly property color focusMark: Rules.focusMarkColor(background, primary)

    // The level colours of the background's scheme, readable on it and on
    // its cards (Rules.levelShade).
    readonly property color red: Rules.levelShade(Rules.Red, background, primary)
    readonly property color orange: Rules.levelShade(Rules.Orange, background, primary)
    readonly property color green: Rules.levelShade(Rules.Green, background, primary)
    // The application's tile, the same in both schemes: a logo, not a level.
    readonly property color brand: "#f5830b"

    // Type sizes are given in the points of a 13-point body text and grow with
    // a larger desktop font, never shrink below them.
    // The desktop's font as drawn, at its font resolution (QT_FONT_DPI, say).
    readonly property real fontScale: Math.max(1, bodyPixels / 13)
    readonly property real bodyPixels: WindowFit.pixelSize(Qt.application.font)
    readonly property string family: Qt.application.font.family

    readonly property real headlineSize: 13
    readonly property real calloutSize: 12
    readonly property real captionSize: 10

    function pixels(size) {
        return Math.round(size * fontScale * 10) / 10
    }
    // A length laid out for the 13-point body text, grown with the font.
    function scaled(length) {
        return Math.round(length * fontScale)
    }
    // The font of a figure: the desktop's family in size points (see
    // pixels), with tabular digits where Qt and the font offer them.
    function figureFont(size, weight) {
        return Rules.tabularFont(Qt.font({
            family: family,
            pixelSize: pixels(size),
            weight: weight === undefined ? Font.Normal : weight
        }))
    }
    function faded(alpha) {
        return Qt.rgba(primary.r, primary.g, primary.b, alpha)
    }
    function levelColor(level) {
        return level === Rules.Red ? red : level === Rules.Orange ? orange : green
    }
    // The top of a colour's subtle top-to-bottom gradient.
    function gradientTop(base) {
        return Rules.gradientTop(base, background, primary)
    }

    // Symbol name -> [freedesktop icon name, the project's own icon].
    readonly property var symbols: ({
        "cloud.fill": ["", "cloud"],
        "exclamationmark.icloud.fill": ["", "cloud-warning"],
        "exclamationmark.triangle.fill": ["dialog-warning-symbolic", "warning"],
        "exclamationmark.octagon.fill": ["dialog-error-symbolic", "octagon"],
        "checkmark.circle.fill": ["emblem-ok-symbolic", "checkmark"],
        "dollarsign.circle.fill": ["", "dollar"],
        "arrow.clockwise": ["view-refresh-symbolic", "refresh"],
        "safari": ["web-browser-symbolic", "browser"],
        "gearshape": ["preferences-system-symbolic", "gear"],
        "power": ["system-shutdown-symbolic", "power"],
        "bell.slash": ["notifications-disabled-symbolic", "warning"],
        "tray": ["", "cloud"],
        "square.grid.2x2": ["view-grid-symbolic", "grid"],
        "clock": ["", "clock"]
    })
}
