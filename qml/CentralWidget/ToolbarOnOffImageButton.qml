import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A button that stays on while `active`.
Item {
    id: button
    Layout.preferredWidth: 24
    Layout.fillHeight: true
    implicitWidth: 24

    property url imageOff
    property url imageHover
    property url imageOn
    property bool active: false
    property string tooltip

    signal activated()

    Image {
        anchors.centerIn: parent
        smooth: false
        fillMode: Image.Pad
        source: button.active ? button.imageOn : area.containsMouse ? button.imageHover : button.imageOff
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }

    ToolTip.text: tooltip
    ToolTip.visible: tooltip !== "" && area.containsMouse
    ToolTip.delay: 1000
    ToolTip.timeout: 5000
}
