import QtQuick 2.15

// The title over a popup's frame: white, with a black copy 1 px right and
// down behind it so that it reads on any background.
Item {
    property alias text: title.text
    property alias textFormat: title.textFormat

    implicitWidth: title.implicitWidth
    implicitHeight: title.implicitHeight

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
