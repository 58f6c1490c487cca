import QtQuick 2.15
import LumbrixUI 2.0

// One line of text, 12 px; `flat` drops the frame and aligns right. The text
// is bound to syncSource[syncProperty] and written back when editing
// finishes (Return, Enter or leaving the field).
FieldBase {
    id: control

    property var syncSource: null
    property string syncProperty: ""

    onEditingFinished: sync.write(text)

    ValueSync {
        id: sync
        control: control
        valueProperty: "text"
    }
}
