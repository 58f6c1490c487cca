import QtQuick 2.15
import LumbrixUI 2.0

// The frame of the text and choice controls; thicker, in the selection
// colour, while the control has the keyboard focus.
Rectangle {
    property Item control

    implicitWidth: 120
    implicitHeight: 24
    radius: 4
    color: control.enabled ? "white" : "#F2F3F5"
    border.width: control.activeFocus ? 2 : 1
    border.color: control.activeFocus ? Theme.selectionColor : "#C8CACF"
}
