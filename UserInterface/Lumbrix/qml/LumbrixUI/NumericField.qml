import QtQuick 2.15
import LumbrixUI 2.0

// A number shown with `precision` decimals. A typed value is taken when
// editing finishes, rounded and kept within from..to; Up and Down add or take
// one `step`. The value is bound to syncSource[syncProperty]; the default
// range is wide, so a store's own bounds apply.
FieldBase {
    id: control

    property var syncSource: null
    property string syncProperty: ""
    property real value: 0
    property real from: -1e9
    property real to: 1e9
    property int precision: 2
    property real step: 1

    // The user changed the value (typed or stepped).
    signal valueModified()

    function format(number) {
        return Number(number).toFixed(Math.max(0, Math.min(precision, 20)))
    }

    function bounded(number) {
        var factor = Math.pow(10, precision)
        return Math.min(Math.max(Math.round(number * factor) / factor, from), to)
    }

    // The value now typed; the shown value while the text is no number.
    function typedValue() {
        var number = parseFloat(text.replace(",", "."))
        return isNaN(number) ? value : number
    }

    function commit(number) {
        value = bounded(number)
        sync.write(value)
        text = format(value)
        valueModified()
    }

    horizontalAlignment: TextInput.AlignRight
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: RegularExpressionValidator {
        regularExpression: /[-+]?[0-9]*([.,][0-9]*)?/
    }

    onValueChanged: text = format(value)
    onPrecisionChanged: text = format(value)
    Component.onCompleted: text = format(value)
    onEditingFinished: commit(typedValue())
    Keys.onUpPressed: commit(typedValue() + step)
    Keys.onDownPressed: commit(typedValue() - step)

    ValueSync {
        id: sync
        control: control
        valueProperty: "value"
    }
}
