import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.1
import "../LumbrixUI" as Internal

// A numeric field with its title on the left, or on top where a word of the
// title does not fit beside it, and its units on the right. It shows
// value × scale; from, to, step and precision apply to the shown number, and
// an edit writes the shown number ÷ scale back. Gaining the focus (given to
// the inner field) selects the whole number. The value is bound to
// syncSource[syncProperty].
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
    implicitHeight: row.implicitHeight

    CaptionedRow {
        id: row
        anchors.fill: parent
        title: root.title
        besideWidth: field.Layout.preferredWidth
                     + (root.units !== "" ? fieldAndUnits.spacing + unitsLabel.Layout.preferredWidth : 0)

        RowLayout {
            id: fieldAndUnits
            // On top of it, the title leaves the field where the fields of a
            // column are.
            Layout.alignment: Qt.AlignRight
            spacing: 6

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

            // Wide enough for the usual units, so that the fields of a column
            // line up; longer ones take their room.
            Label {
                id: unitsLabel
                Layout.preferredWidth: Math.max(40, implicitWidth)
                text: root.units
                color: Theme.labelColor
                visible: root.units !== ""
            }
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
