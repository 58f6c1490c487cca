import QtQuick 2.15
import QtTest 1.2
import LumbrixUI 2.1
import LumbrixUI.Composite 2.2

// Every control that holds a value shows syncSource[syncProperty], follows
// its changes and writes the user's edits back: to a C++ model store (`store`),
// to a value provider (`columnsProvider`) and to a plain QML object.
TestCase {
    id: testCase
    name: "Binding"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Typist {
        id: typist
        testCase: testCase
    }

    QtObject {
        id: plain
        property bool flag: false
        property int choice: 0
        property string words: ""
        property real amount: 2
    }

    Component { id: checkBox; CheckBox { text: "Rotate pages 90°" } }
    Component { id: classicCheckBox; ClassicCheckBox {} }
    Component { id: comboBox; ComboBox { model: ["a", "b", "c", "d", "e", "f"] } }
    Component { id: labelComboBox; LabelComboBox { width: 300; title: "Pages flow"; model: ["a", "b", "c", "d", "e", "f"] } }
    Component { id: textField; TextField {} }
    Component { id: textArea; TextArea {} }
    Component { id: numericField; NumericField { precision: 0 } }
    Component { id: labelNumericField; LabelNumericField { width: 300; title: "Columns"; precision: 0 } }

    function init() {
        store.rotate90 = false
        store.cutStackPagesOrder = 0
        store.flipRules = ""
        store.shuffleRules = ""
        store.columns = 2
        plain.flag = false
        plain.choice = 0
        plain.words = ""
        plain.amount = 2
    }

    function bound(component, data, properties) {
        var control = createTemporaryObject(component, this, properties || {})
        control.syncSource = data.source
        control.syncProperty = data.property
        return control
    }

    function test_checkBoxes_data() {
        return [
            { tag: "CheckBox, store", component: checkBox, source: store, property: "rotate90" },
            { tag: "CheckBox, QML object", component: checkBox, source: plain, property: "flag" },
            { tag: "ClassicCheckBox, store", component: classicCheckBox, source: store, property: "rotate90" },
            { tag: "ClassicCheckBox, QML object", component: classicCheckBox, source: plain, property: "flag" },
        ]
    }

    function test_checkBoxes(data) {
        var box = bound(data.component, data)
        verify(!box.checked)
        data.source[data.property] = true
        verify(box.checked, "follows the source")
        mouseClick(box)
        compare(data.source[data.property], false, "writes the click back")
        verify(!box.checked)
    }

    function test_comboBoxes_data() {
        return [
            { tag: "ComboBox, store", component: comboBox, source: store, property: "cutStackPagesOrder" },
            { tag: "ComboBox, QML object", component: comboBox, source: plain, property: "choice" },
            { tag: "LabelComboBox, store", component: labelComboBox, source: store, property: "cutStackPagesOrder" },
            { tag: "LabelComboBox, QML object", component: labelComboBox, source: plain, property: "choice" },
        ]
    }

    function test_comboBoxes(data) {
        var box = bound(data.component, data)
        compare(box.currentIndex, 0)
        data.source[data.property] = 3
        compare(box.currentIndex, 3, "follows the source")
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(Number(data.source[data.property]), 4, "writes the choice back")
        box.model = ["A", "B", "C", "D", "E", "F"]
        compare(box.currentIndex, 4, "a new list keeps the source's choice")
    }

    function test_textControls_data() {
        return [
            { tag: "TextField, store", component: textField, source: store, property: "flipRules" },
            { tag: "TextField, QML object", component: textField, source: plain, property: "words" },
            { tag: "TextArea, store", component: textArea, source: store, property: "shuffleRules" },
            { tag: "TextArea, QML object", component: textArea, source: plain, property: "words" },
        ]
    }

    function test_textControls(data) {
        var field = bound(data.component, data)
        data.source[data.property] = "0 1 0 1"
        compare(field.text, "0 1 0 1", "follows the source")
        typist.typeInto(field, "1 0")
        compare(data.source[data.property], "0 1 0 1", "nothing is written while typing")
        testCase.forceActiveFocus()
        compare(data.source[data.property], "1 0", "leaving the field writes the text back")
    }

    function test_numericFields_data() {
        return [
            { tag: "NumericField, store", component: numericField, source: store, property: "columns" },
            { tag: "NumericField, provider", component: numericField, source: columnsProvider, property: "value" },
            { tag: "NumericField, QML object", component: numericField, source: plain, property: "amount" },
            { tag: "LabelNumericField, store", component: labelNumericField, source: store, property: "columns" },
            { tag: "LabelNumericField, provider", component: labelNumericField, source: columnsProvider, property: "value" },
            { tag: "LabelNumericField, QML object", component: labelNumericField, source: plain, property: "amount" },
        ]
    }

    function test_numericFields(data) {
        var field = bound(data.component, data)
        compare(field.value, 2)
        data.source[data.property] = 6
        compare(field.value, 6, "follows the source")
        typist.typeInto(field, "7")
        keyClick(Qt.Key_Return)
        compare(Number(data.source[data.property]), 7, "writes the typed number back")
        compare(Number(store.columns), data.source === plain ? 2 : 7)
    }

    function test_aStoreKeepsItsOwnBounds_data() {
        return [
            { tag: "NumericField", component: numericField },
            { tag: "LabelNumericField", component: labelNumericField },
        ]
    }

    function test_aStoreKeepsItsOwnBounds(data) {
        var field = bound(data.component, { source: store, property: "columns" })
        typist.typeInto(field, "500")
        keyClick(Qt.Key_Return)
        compare(store.columns, 100, "the store's maximum applies")
        compare(field.value, 100)
        typist.typeInto(field, "400")
        keyClick(Qt.Key_Return)
        compare(field.value, 100, "a clamped write without a change shows the store's value again")
    }
}
