import QtQuick

// Keyboard scrolling for a Flickable: Page Up and Page Down move by a page
// less a line, Home and End go to the ends, and the control that takes the
// focus is scrolled into view. Give it the keys its view's controls leave.
QtObject {
    id: scrolling

    required property Flickable flickable
    // The window's focused item, followed into view.
    property Item focused: null

    readonly property real line: 40
    readonly property real bottom: Math.max(0, flickable.contentHeight - flickable.height)

    onFocusedChanged: reveal(focused)

    function scrollTo(y) {
        flickable.contentY = Math.max(0, Math.min(y, bottom))
    }
    // Whether the key scrolled.
    function handle(event) {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return false
        const page = Math.max(line, flickable.height - line)
        switch (event.key) {
        case Qt.Key_PageDown: scrollTo(flickable.contentY + page); return true
        case Qt.Key_PageUp: scrollTo(flickable.contentY - page); return true
        case Qt.Key_Home: scrollTo(0); return true
        case Qt.Key_End: scrollTo(bottom); return true
        }
        return false
    }
    function reveal(item) {
        if (!item || !flickable.contentItem)
            return
        let inside = false
        for (let up = item.parent; up; up = up.parent) {
            if (up === flickable.contentItem) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const place = item.mapToItem(flickable.contentItem, 0, 0)
        const margin = 8
        if (place.y - margin < flickable.contentY)
            scrollTo(place.y - margin)
        else if (place.y + item.height + margin > flickable.contentY + flickable.height)
            scrollTo(place.y + item.height + margin - flickable.height)
    }
}
