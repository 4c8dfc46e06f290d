import QtQuick

// A section caption: upper case, small, semibold, tertiary.
Text {
    font.family: Theme.family
    font.pixelSize: Theme.pixels(9)
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.4
    color: Theme.tertiary
    elide: Text.ElideRight
}
