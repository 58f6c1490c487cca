import QtQuick 2.15
import QtQuick.Controls 2.15

// Explicit positions only: no layout waits for a polish before it can be clicked.
Rectangle {
    objectName: "scene"
    width: 240
    height: 160
    color: "white"

    Text {
        id: label
        objectName: "label"
        x: 10
        y: 10
        text: "Ready"
    }
    Button {
        objectName: "button"
        x: 10
        y: 40
        width: 100
        height: 30
        text: "Press"
        onClicked: label.text = "Clicked"
    }
    TextField {
        id: field
        objectName: "field"
        property string acceptedText
        x: 10
        y: 80
        width: 140
        height: 30
        onAccepted: acceptedText = text
    }
    TextArea {
        objectName: "notes"
        x: 10
        y: 120
        width: 140
        height: 36
    }
    Item {
        objectName: "panel"
        x: 160
        y: 10
        width: 70
        height: 60
        Rectangle {
            objectName: "box"
            anchors.fill: parent
            color: "red"
        }
    }
    Rectangle {
        objectName: "hidden"
        visible: false
        x: 160
        y: 100
        width: 20
        height: 20
    }
    Item {
        objectName: "hiddenParent"
        visible: false
        Rectangle {
            objectName: "insideHidden"
            width: 20
            height: 20
        }
    }
}
