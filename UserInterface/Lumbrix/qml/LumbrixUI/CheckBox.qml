import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// A check box with its text on the right; the text wraps when the box is
// given a width. Binds `checked` to syncSource[syncProperty].
T.CheckBox {
    id: control

    property var syncSource: null
    property string syncProperty: ""

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(20, implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    spacing: 8
    font.pixelSize: 12

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 16
        height: 16
        radius: 3
        color: control.checked ? Theme.selectionColor : "white"
        border.width: control.activeFocus ? 2 : 1
        border.color: control.checked || control.activeFocus ? Theme.selectionColor : "#9198A7"
        opacity: control.enabled ? 1 : 0.45

        CheckMark {
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.enabled ? "#17181A" : "#8A8F9A"
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    onToggled: sync.write(checked)

    ValueSync {
        id: sync
        control: control
        valueProperty: "checked"
    }
}
