import QtQuick 2.15

// The title over a popup's frame: white, with a black copy 1 px right and
// down behind it so that it reads on any background. It sits in the popup's
// content item, which the popup places at its padding.
Item {
    objectName: "popupTitle"

    property alias text: title.text
    property alias textFormat: title.textFormat

    // How far down the popup's frame must be for the title to stay inside
    // the window, with a little space to the window's edge.
    readonly property real room: 8 - y - (parent ? parent.y : 0)

    implicitWidth: title.implicitWidth
    implicitHeight: title.implicitHeight

    // The top of a frame of that height, centred in an area of that height
    // unless the title would then leave it: then just low enough for the title.
    function frameTop(frameHeight, areaHeight) {
        return Math.max((areaHeight - frameHeight) / 2, room)
    }

    Text {
        x: 1
        y: 1
        text: title.text
        textFormat: title.textFormat
        font: title.font
        color: "black"
    }

    Text {
        id: title
        font.pixelSize: 24
        color: "white"
    }
}
