import QtQuick 2.15
import QtTest 1.2
import LumbrixUI 2.1
import LumbrixUI.Composite 2.2

TestCase {
    id: testCase
    name: "NumericField"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Typist {
        id: typist
        testCase: testCase
    }

    QtObject {
        id: creep
        property real scale: 0.975
    }

    Component {
        id: numericField
        NumericField { from: 0.5; to: 20; precision: 2; step: 0.25; value: 1 }
    }

    Component {
        id: percentField
        LabelNumericField {
            width: 300
            title: "Scale"
            units: "%"
            precision: 2
            from: 50
            to: 500
            scale: 100
            syncSource: creep
            syncProperty: "scale"
        }
    }

    function typeAndReturn(field, text) {
        typist.typeInto(field, text)
        keyClick(Qt.Key_Return)
    }

    function test_showsPrecisionDecimals() {
        var field = createTemporaryObject(numericField, this)
        compare(field.text, "1.00")
        field.precision = 0
        compare(field.text, "1")
        field.precision = 3
        field.value = 2.5
        compare(field.text, "2.500")
    }

    function test_typedValuesRoundAndClamp_data() {
        return [
            { tag: "within the range", typed: "3.14159", value: 3.14, text: "3.14" },
            { tag: "a decimal comma", typed: "2,5", value: 2.5, text: "2.50" },
            { tag: "above the range", typed: "99", value: 20, text: "20.00" },
            { tag: "below the range", typed: "-4", value: 0.5, text: "0.50" },
            { tag: "no number", typed: "-", value: 1, text: "1.00" },
        ]
    }

    function test_typedValuesRoundAndClamp(data) {
        var field = createTemporaryObject(numericField, this)
        var modified = signalSpy.createObject(this, { target: field, signalName: "valueModified" })
        typeAndReturn(field, data.typed)
        compare(field.value, data.value)
        compare(field.text, data.text)
        compare(modified.count, 1)
    }

    function test_upAndDownStepWithinTheRange() {
        var field = createTemporaryObject(numericField, this)
        field.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(field.value, 1.25)
        compare(field.text, "1.25")
        for (var i = 0; i < 5; ++i)
            keyClick(Qt.Key_Down)
        compare(field.value, 0.5, "stops at from")
        field.value = 19.9
        keyClick(Qt.Key_Up)
        compare(field.value, 20, "stops at to")
    }

    function test_labelNumericFieldShowsValueTimesScaleAndWritesBackDivided() {
        var field = createTemporaryObject(percentField, this)
        var shown = findNumberField(field)
        compare(shown.text, "97.50")
        creep.scale = 1.2
        compare(shown.text, "120.00")
        typeAndReturn(field, "150")
        compare(creep.scale, 1.5)
        typeAndReturn(field, "20")
        compare(creep.scale, 0.5, "the range applies to the shown number")
    }

    function test_labelNumericFieldSelectsItsNumberOnFocus() {
        var field = createTemporaryObject(percentField, this)
        var shown = findNumberField(field)
        field.forceActiveFocus()
        verify(shown.activeFocus)
        tryCompare(shown, "selectedText", shown.text)
    }

    function findNumberField(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.hasOwnProperty("precision") && child.hasOwnProperty("selectedText"))
                return child
            var found = findNumberField(child)
            if (found)
                return found
        }
        return null
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
