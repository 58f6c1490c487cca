import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.1
import "../LumbrixUI" as Internal

// A numeric field with its title on the left and its units on the right. It
// shows value × scale; from, to, step and precision apply to the shown
// number, and an edit writes the shown number ÷ scale back. Gaining the
// focus (given to the inner field) selects the whole number. The value is
// bound to syncSource[syncProperty].
FocusScope {
    id: root

    property var syncSource: null
    property string syncProperty: ""
    property string title
    property string units
    property real value: 0
    property real scale: 1
    property int precision: 2
    property real step: 1
    property real from: -1e9
    property real to: 1e9

    // The user changed the value.
    signal valueModified()

    implicitWidth: 200
    implicitHeight: Math.max(field.implicitHeight, titleLabel.implicitHeight)

    RowLayout {
        anchors.fill: parent
        spacing: 6

        Label {
            id: titleLabel
            Layout.fillWidth: true
            text: root.title
            color: Theme.labelColor
            wrapMode: Text.WordWrap
        }

        NumericField {
            id: field
            focus: true
            Layout.preferredWidth: 72
            precision: root.precision
            step: root.step
            from: root.from
            to: root.to

            onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
            onValueModified: {
                root.value = value / root.scale
                sync.write(root.value)
                root.valueModified()
            }
        }

        // Wide enough for the usual units, so that the fields of a column line up.
        Label {
            Layout.preferredWidth: 40
            text: root.units
            color: Theme.labelColor
            visible: text !== ""
        }
    }

    Binding {
        target: field
        property: "value"
        value: root.value * root.scale
        restoreMode: Binding.RestoreNone
    }

    Internal.ValueSync {
        id: sync
        control: root
        valueProperty: "value"
    }
}
