import QtQuick 2.15
import QtQuick.Controls 2.15

// An image button of a top bar, its image chosen by state
// (images/IMAGE-STATE.png); without a title it is a separator line.
Item {
    id: button

    property string image
    property string title
    property bool checked: false

    signal clicked()

    readonly property bool separator: title === ""
    readonly property string imageState: {
        if (!enabled)
            return "disabled"
        if (checked)
            return "active"
        if (mouse.pressed)
            return "pressed"
        if (mouse.containsMouse)
            return "hover"
        return "normal"
    }

    implicitWidth: separator ? 1 : 32
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        visible: button.separator
        color: "#c8cace"
    }

    Image {
        anchors.centerIn: parent
        visible: !button.separator && button.image !== ""
        source: visible ? "../images/%1-%2.png".arg(button.image).arg(button.imageState) : ""
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: !button.separator
        hoverEnabled: true

        // A click hides the tooltip until the pointer leaves.
        property bool clickedHere: false

        onClicked: {
            clickedHere = true
            button.clicked()
        }
        onExited: clickedHere = false
    }

    ToolTip {
        text: button.title
        visible: mouse.containsMouse && !mouse.clickedHere
        delay: 1000
        timeout: 5000
        x: mouse.mouseX + 5
        y: mouse.mouseY - 5 - height
    }
}
