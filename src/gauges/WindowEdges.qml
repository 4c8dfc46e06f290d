import QtQuick
import Tallyglass.Gauges

// Grips along a window's edges and at its corners that resize it through the
// desktop, for windows that draw their own title bar (TitleBar): only along
// the edges its size limits let move. Fills the item it is put in, over its
// other children.
Item {
    id: edges

    required property Window window
    // Qt.TopEdge and the others, as WindowFit.resizableEdges gives them.
    readonly property int resizable: window ? WindowFit.resizableEdges(
                                                  Qt.size(window.minimumWidth,
                                                          window.minimumHeight),
                                                  Qt.size(window.maximumWidth,
                                                          window.maximumHeight))
                                            : 0
    readonly property int grip: 6
    readonly property int corner: 2 * grip

    objectName: "windowEdges"
    anchors.fill: parent
    z: 1000

    Repeater {
        model: [Qt.TopEdge, Qt.BottomEdge, Qt.LeftEdge, Qt.RightEdge,
            Qt.TopEdge | Qt.LeftEdge, Qt.TopEdge | Qt.RightEdge,
            Qt.BottomEdge | Qt.LeftEdge, Qt.BottomEdge | Qt.RightEdge]

        delegate: Item {
            id: handle

            required property int modelData
            readonly property bool horizontal: modelData & (Qt.LeftEdge | Qt.RightEdge)
            readonly property bool vertical: modelData & (Qt.TopEdge | Qt.BottomEdge)
            readonly property bool isCorner: horizontal && vertical

            objectName: "windowEdge" + modelData
            visible: (edges.resizable & modelData) === modelData
            z: isCorner ? 1 : 0
            width: horizontal ? (isCorner ? edges.corner : edges.grip) : edges.width
            height: vertical ? (isCorner ? edges.corner : edges.grip) : edges.height
            x: modelData & Qt.RightEdge ? edges.width - width : 0
            y: modelData & Qt.BottomEdge ? edges.height - height : 0

            HoverHandler {
                cursorShape: {
                    if (!handle.isCorner)
                        return handle.vertical ? Qt.SizeVerCursor : Qt.SizeHorCursor
                    const falling = handle.modelData === (Qt.TopEdge | Qt.LeftEdge)
                        || handle.modelData === (Qt.BottomEdge | Qt.RightEdge)
                    return falling ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
                }
            }

            DragHandler {
                target: null
                onActiveChanged: if (active && edges.window)
                                     edges.window.startSystemResize(handle.modelData)
            }
        }
    }
}
