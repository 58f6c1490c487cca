import QtQuick 2.15

// "Presets" under the right pane: opens the presets popup.
Item {
    id: button

    signal clicked()

    Text {
        anchors.left: parent.left
        anchors.right: icon.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("Main Window", "Presets")
        font.bold: true
        font.pixelSize: 14
        color: area.pressed ? "#1B6DD1" : area.containsMouse ? "#2E7BD9" : "#17181A"
    }

    Image {
        id: icon
        width: 24
        height: 24
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        source: area.pressed ? "../images/presets-pressed.png"
                             : area.containsMouse ? "../images/presets-hover.png" : "../images/presets-normal.png"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
