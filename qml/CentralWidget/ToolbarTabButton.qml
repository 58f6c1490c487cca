import QtQuick 2.15

// A tab of the right pane; the marker under it shows the chosen one.
Item {
    id: tab
    width: 53
    height: parent.height

    property url imageOff
    property url imageOn
    property bool active: false

    signal activated()

    Image {
        anchors.centerIn: parent
        source: tab.active || area.containsMouse ? tab.imageOn : tab.imageOff
    }

    Image {
        objectName: "tabMarker"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        visible: tab.active
        source: "../images/tab-triangle.png"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            tab.active = true
            tab.activated()
        }
    }
}
