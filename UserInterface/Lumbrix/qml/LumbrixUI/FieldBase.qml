import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// The look of the one-line fields: 12 px text; `flat` drops the frame and
// aligns right.
T.TextField {
    id: control

    property bool flat: false

    implicitWidth: 120
    implicitHeight: 24
    leftPadding: 6
    rightPadding: 6
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    horizontalAlignment: flat ? TextInput.AlignRight : TextInput.AlignLeft
    font.pixelSize: 12
    color: enabled ? "#17181A" : "#8A8F9A"
    selectionColor: Theme.selectionColor
    selectedTextColor: Theme.selectedTextColor
    selectByMouse: true

    Placeholder {
        control: control
    }

    background: Item {
        implicitWidth: 120
        implicitHeight: 24

        FieldFrame {
            anchors.fill: parent
            control: control
            visible: !control.flat
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.selectionColor
            visible: control.flat && control.activeFocus
        }
    }
}
