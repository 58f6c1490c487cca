import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// A bare 24 px check box for list rows; `inverted` draws it for a row shown
// in the selection colour. Binds `checked` to syncSource[syncProperty].
T.CheckBox {
    id: control

    property var syncSource: null
    property string syncProperty: ""
    property bool inverted: false

    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    spacing: 0

    indicator: Rectangle {
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 3
        color: control.inverted ? (control.checked ? "white" : "transparent")
                                : (control.checked ? Theme.selectionColor : "white")
        border.width: 1
        border.color: control.inverted ? "white" : (control.checked ? Theme.selectionColor : "#9198A7")
        opacity: control.enabled ? 1 : 0.45

        CheckMark {
            visible: control.checked
            color: control.inverted ? Theme.selectionColor : "white"
        }
    }

    contentItem: Item {}

    onToggled: sync.write(checked)

    ValueSync {
        id: sync
        control: control
        valueProperty: "checked"
    }
}
