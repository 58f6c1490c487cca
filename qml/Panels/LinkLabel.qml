import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A text that acts as a link: a left click emits linkClicked. One longer
// than its column goes on over more lines.
Label {
    id: link

    signal linkClicked()

    Layout.fillWidth: true
    wrapMode: Text.WordWrap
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
