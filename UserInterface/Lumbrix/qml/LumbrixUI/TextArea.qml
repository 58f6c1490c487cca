import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// Several lines of text, 12 px. The text is bound to
// syncSource[syncProperty] and written back when editing finishes (the area
// loses the focus).
T.TextArea {
    id: control

    property var syncSource: null
    property string syncProperty: ""
    property bool bold: false

    implicitWidth: Math.max(120, implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(48, contentHeight + topPadding + bottomPadding)
    padding: 6
    font.pixelSize: 12
    font.bold: bold
    color: enabled ? "#17181A" : "#8A8F9A"
    selectionColor: Theme.selectionColor
    selectedTextColor: Theme.selectedTextColor
    selectByMouse: true

    Placeholder {
        control: control
    }

    background: FieldFrame {
        control: control
    }

    onEditingFinished: sync.write(text)

    ValueSync {
        id: sync
        control: control
        valueProperty: "text"
    }
}
