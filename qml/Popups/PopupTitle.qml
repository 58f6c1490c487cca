import QtQuick 2.15

// The title over a popup's frame: white, with a black copy 1 px right and
// down behind it so that it reads on any background. It sits in the popup's
// content item, which the popup places at its padding.
Item {
    objectName: "popupTitle"

    property alias text: title.text
    property alias textFormat: title.textFormat

    // The height at the top of the area that the title keeps clear of: the
    // bar or heading of the view behind, whose buttons or texts it would cover.
    property real clearOf: 0
    // How far down the popup's frame must be for the title to stay inside
    // the window below that bar, with a little space to either.
    readonly property real room: clearOf + 8 - y - (parent ? parent.y : 0)

    implicitWidth: title.implicitWidth
    implicitHeight: title.implicitHeight

    // The top of a frame of that height, centred in an area of that height
    // unless the title would then leave it: then just low enough for the title.
    function frameTop(frameHeight, areaHeight) {
        return Math.max((areaHeight - frameHeight) / 2, room)
    }

    // The tallest frame that leaves the title its room in an area of that
    // height, with the same little space below the frame.
    function tallestFrame(areaHeight) {
        return areaHeight - room - 8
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
