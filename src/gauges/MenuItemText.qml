import QtQuick
import QtQuick.Controls

// A menu item's text, always as plain text: the style's own label would show
// markup in a name from the network as rich text, images included. Takes the
// item's font and colours, and leaves room for its check mark.
Text {
    required property MenuItem item

    readonly property real indicatorRoom: item.checkable && item.indicator
        ? item.indicator.width + item.spacing : 0

    text: item.text
    textFormat: Text.PlainText
    font: item.font
    color: item.highlighted || item.down ? item.palette.highlightedText : item.palette.text
    opacity: item.enabled ? 1 : 0.5
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    leftPadding: item.mirrored ? 0 : indicatorRoom
    rightPadding: item.mirrored ? indicatorRoom : 0
}
