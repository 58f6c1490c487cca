import QtQuick 2.15
import LumbrixUI 2.0

// One preflight check as a card: its lamp, its name and what it found.
Rectangle {
    id: card

    property string name
    property string description
    property string link
    property int status: 0
    property string details

    readonly property color lampColor: {
        switch (status) {
        case 0: return "#0E0"
        case 1: return "#CCC"
        case 3: return "#E00"
        default: return "#EE0"
        }
    }
    readonly property color lampBorderColor: Qt.darker(lampColor, 1.4)

    // As tall as its texts wrapped at the card's width, so that the border
    // goes round all of them.
    implicitHeight: Math.max(36, texts.height + 16)
    radius: 8
    color: "#EEE"
    border.width: 2
    border.color: status > 1 ? lampBorderColor : "#EEE"

    Rectangle {
        objectName: "preflightLamp"
        x: (64 - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: card.lampColor
        border.width: 2
        border.color: card.lampBorderColor
    }

    // Positioned, not laid out: a layout does not follow the height that a
    // wrapped text takes at the width it was given.
    Column {
        id: texts
        x: 64
        y: 8
        width: card.width - x - 8
        spacing: 8

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: card.name
            font.bold: true
            font.pixelSize: 14
            color: "#17181A"
        }

        // Broken inside a word only where one is longer than the line, as a path may be.
        Label {
            objectName: "preflightDetails"
            width: parent.width
            wrapMode: Text.Wrap
            text: card.details !== "" ? card.details
                                      : qsTranslate("Preflight", "No extra information provided")
        }
    }
}
