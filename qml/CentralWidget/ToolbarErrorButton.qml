import QtQuick 2.15

// Opens the preflight results.
Rectangle {
    id: button
    width: 24
    height: 24
    radius: 12
    color: area.pressed ? "#D36105" : area.containsMouse ? "#EC7B1F" : "#EA6C06"

    signal clicked()

    Text {
        anchors.centerIn: parent
        text: "!"
        color: "white"
        font.bold: true
        font.pixelSize: 20
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
