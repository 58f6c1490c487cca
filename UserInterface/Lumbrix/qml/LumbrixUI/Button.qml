import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// A push button; it takes the focus colours while it has the keyboard focus
// or is highlighted (the default button of a dialog).
T.Button {
    id: control

    readonly property bool emphasised: (activeFocus || highlighted) && enabled

    implicitWidth: Math.max(72, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 24
    leftPadding: 12
    rightPadding: 12
    font.pixelSize: 12

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? "#9198A7" : control.emphasised ? Theme.selectedTextColor : "#17181A"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 4
        color: {
            if (!control.enabled)
                return "#F2F3F5"
            if (control.emphasised)
                return control.down ? Theme.buttonFocusPressedColor
                                    : control.hovered ? Theme.buttonFocusHoverColor : Theme.buttonFocusColor
            return control.down ? "#D9DBE0" : control.hovered ? "#E8E9ED" : "#F2F3F5"
        }
        border.width: control.emphasised ? 0 : 1
        border.color: "#C8CACF"
    }
}
