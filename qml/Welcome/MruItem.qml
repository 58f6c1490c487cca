import QtQuick 2.15
import LumbrixUI 2.0

// A recent file: its short name above its path.
Item {
    id: row

    property string name
    property string path

    signal clicked()

    width: ListView.view ? ListView.view.width : 0
    height: 56

    Rectangle {
        width: parent.width
        height: 48
        radius: 4
        color: mouse.pressed ? Theme.buttonFocusPressedColor : mouse.containsMouse ? Theme.buttonFocusHoverColor : "transparent"

        Column {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 4

            Label {
                topPadding: 6
                width: parent.width
                text: row.name
                font.bold: true
                elide: Text.ElideRight
                color: mouse.containsMouse ? Theme.selectedTextColor : "#17181A"
            }

            Label {
                bottomPadding: 6
                width: parent.width
                text: row.path
                elide: Text.ElideMiddle
                color: mouse.containsMouse ? Theme.selectedTextColor : "#888"
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
