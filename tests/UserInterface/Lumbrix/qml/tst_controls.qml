import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtTest 1.2
import LumbrixUI 2.1

TestCase {
    id: testCase
    name: "Controls"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function spy(target, signalName) {
        return signalSpy.createObject(testCase, { target: target, signalName: signalName })
    }

    Component {
        id: textField
        TextField {
            property string escaped
            Keys.onEscapePressed: escaped = text
        }
    }

    function test_returnInATextFieldEmitsAccepted() {
        var field = createTemporaryObject(textField, testCase)
        var accepted = spy(field, "accepted")
        var finished = spy(field, "editingFinished")
        field.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        compare(accepted.count, 1)
        compare(finished.count, 1)
        keyClick(Qt.Key_Escape)
        compare(field.escaped, "a", "a view's own key handlers run")
    }

    function test_aFlatTextFieldIsRightAligned() {
        var field = createTemporaryObject(textField, testCase, { flat: true })
        compare(field.horizontalAlignment, TextInput.AlignRight)
        compare(field.font.pixelSize, 12)
    }

    Component {
        id: buttons
        Controls.DialogButtonBox {
            Button {
                text: "Apply Preset"
                Controls.DialogButtonBox.buttonRole: Controls.DialogButtonBox.AcceptRole
            }
            Button {
                text: "Close"
                Controls.DialogButtonBox.buttonRole: Controls.DialogButtonBox.RejectRole
            }
        }
    }

    function test_buttonsTakeTheirRolesInADialogButtonBox() {
        var box = createTemporaryObject(buttons, testCase)
        var accepted = spy(box, "accepted")
        var rejected = spy(box, "rejected")
        var apply = box.itemAt(0).text === "Apply Preset" ? box.itemAt(0) : box.itemAt(1)
        var close = apply === box.itemAt(0) ? box.itemAt(1) : box.itemAt(0)
        var clicked = spy(apply, "clicked")
        mouseClick(apply)
        compare(clicked.count, 1)
        compare(accepted.count, 1)
        mouseClick(close)
        compare(rejected.count, 1)
    }

    Component {
        id: comboBox
        ComboBox { x: 30; y: 40; model: ["Fronts", "Backs"] }
    }

    function test_aRightClickOnAComboBoxGivesTheScreenPosition() {
        var box = createTemporaryObject(comboBox, testCase)
        var rightClicked = spy(box, "rightClicked")
        mouseClick(box, 10, 5, Qt.RightButton)
        compare(rightClicked.count, 1)
        var expected = box.mapToGlobal(10, 5)
        compare(rightClicked.signalArguments[0][0].x, expected.x)
        compare(rightClicked.signalArguments[0][0].y, expected.y)
        compare(box.currentIndex, 0, "the right click chooses nothing")
        verify(!box.popup.visible)
    }

    Component {
        id: progressBar
        ProgressBar {}
    }

    function test_progressRunsFromZeroToOne() {
        var bar = createTemporaryObject(progressBar, testCase, { value: 0.25 })
        compare(bar.from, 0)
        compare(bar.to, 1)
        compare(bar.visualPosition, 0.25)
        bar.indeterminate = true
        verify(bar.indeterminate)
    }
}
