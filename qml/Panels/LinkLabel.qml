import QtQuick 2.15
import LumbrixUI 2.0

// A text that acts as a link: a left click emits linkClicked.
Label {
    id: link

    signal linkClicked()

    color: "#aaa"
    font.pixelSize: 11
    font.underline: true

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton
        onClicked: link.linkClicked()
    }
}
