import QtQuick 2.15
import LumbrixUI 2.0

// One entry of the palette, dragged onto a cell with its page number as
// "fv/shuffle-page" (0 for the empty entry).
Item {
    id: panelPage
    objectName: "palettePage" + model.page

    property GridView grid

    width: 48
    height: 64

    Image {
        id: picture
        objectName: "pagePicture"
        anchors.fill: parent
        fillMode: Image.Pad
        smooth: false
        source: model.page > 0 ? (model.used ? "../images/item-used.png" : "../images/item-normal.png")
                               : "../images/item-x.png"
    }

    Label {
        anchors.centerIn: parent
        visible: model.page > 0
        text: model.page
    }

    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.proposedAction: Qt.CopyAction

    MouseArea {
        id: mouseArea

        property point pressedAt
        // From the first move past the threshold until the release; the
        // drag itself starts once the entry's picture is ready.
        property bool dragging: false

        anchors.fill: parent

        onPressed: {
            // A drag the window system ran ends without our release.
            dragging = false
            pressedAt = Qt.point(mouse.x, mouse.y)
            panelPage.grid.currentIndex = index
            panelPage.forceActiveFocus()
        }
        onPositionChanged: {
            if (dragging || Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) <= 2)
                return
            dragging = true
            panelPage.grid.currentIndex = index
            panelPage.Drag.hotSpot.x = picture.width / 2
            panelPage.Drag.hotSpot.y = picture.height / 2
            panelPage.grabToImage(function(result) {
                if (!dragging || panelPage.Drag.active)
                    return
                panelPage.Drag.imageSource = result.url
                panelPage.Drag.mimeData = { "fv/shuffle-page": String(model.page) }
                panelPage.Drag.active = true
            }, Qt.size(48, 64))
        }
        onReleased: {
            dragging = false
            panelPage.Drag.cancel()
        }
    }
}
