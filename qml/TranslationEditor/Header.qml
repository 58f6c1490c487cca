import QtQuick 2.15
import LumbrixUI 2.0

// A column's title over the grid.
Item {
    property alias text: label.text
    property bool center: false

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.center ? parent.horizontalCenter : undefined
        bold: true
        color: "#17181A"
    }
}
