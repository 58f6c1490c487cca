import QtQuick 2.15
import QtQuick.Controls 2.15

// An image that acts as a button, one picture per state.
Image {
    id: button

    property url imageNormal
    property url imageHover
    property url imagePressed
    property url imageDisabled
    property string tooltip

    signal clicked()

    source: !enabled ? imageDisabled : area.pressed ? imagePressed : area.containsMouse ? imageHover : imageNormal

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    ToolTip.text: tooltip
    ToolTip.visible: tooltip !== "" && area.containsMouse && !area.pressed
    ToolTip.delay: 1000
    ToolTip.timeout: 5000
}
