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
        id: wideEntries
        ComboBox {
            x: 300
            width: 80
            model: ["Fronts", "Fronts first, backs reversed", "Backs first, fronts reversed and then cut in stacks of fifty"]
        }
    }

    function test_theOpenListIsAsWideAsItsLongestEntryWithinTheWindow() {
        var box = createTemporaryObject(wideEntries, testCase)
        mouseClick(box)
        tryVerify(function() { return box.popup.opened })
        var list = box.popup.contentItem
        var shown = list.mapToItem(null, 0, 0)
        verify(shown.x >= 0, "moved left into the window")
        verify(shown.x + list.width <= testCase.width)
        verify(box.popup.width > 300, "wider than the box")
        box.popup.close()

        box.model = ["Fronts", "Backs"]
        mouseClick(box)
        tryVerify(function() { return box.popup.opened })
        compare(box.popup.width, box.width, "entries that fit keep the box's width")
        box.popup.close()
    }

    Component {
        id: toolTipBox
        ComboBox {
            readonly property bool toolTipShown: Controls.ToolTip.visible
            // Shown at once, so that a tool tip that is not shown is not
            // merely still waiting.
            Controls.ToolTip.delay: 0
            width: 80
        }
    }

    function test_onlyABoxThatCutsItsChoiceHasAToolTip() {
        var cases = [
            { entries: ["Fronts first, backs reversed"], shown: true },
            { entries: ["Fronts"], shown: false },
        ]
        for (var i = 0; i < cases.length; ++i) {
            var box = createTemporaryObject(toolTipBox, testCase, { model: cases[i].entries })
            mouseMove(box)
            tryCompare(box, "hovered", true)
            compare(box.toolTipShown, cases[i].shown, cases[i].entries[0])
            compare(box.Controls.ToolTip.text, cases[i].entries[0])
            mouseClick(box)
            tryVerify(function() { return box.popup.opened })
            tryVerify(function() { return !box.toolTipShown }, 5000, "not over the open list")
            box.popup.close()
            mouseMove(testCase, 1, 1)
        }
    }

    Component {
        id: fruits
        ComboBox { model: ["Apple", "apricot", "Banana", "Blue berry", "Cherry"] }
    }

    function test_typedLettersChooseTheFirstEntryThatStartsWithThemAll() {
        var box = createTemporaryObject(fruits, testCase)
        var activated = spy(box, "activated")
        var pause = findChild(box, "typingPause")
        verify(pause)
        var typing = [
            { keys: "ap", chosen: "Apple", activations: 0 },
            { keys: "APR", chosen: "apricot", activations: 1 },
            { keys: "b", chosen: "Banana", activations: 2 },
            { keys: "blue b", chosen: "Blue berry", activations: 3 },
            { keys: "x", chosen: "Blue berry", activations: 3 },
        ]
        box.forceActiveFocus()
        for (var i = 0; i < typing.length; ++i) {
            // Letters typed after a pause start anew.
            tryCompare(pause, "running", false)
            for (var k = 0; k < typing[i].keys.length; ++k)
                keyClick(typing[i].keys[k])
            compare(box.displayText, typing[i].chosen, typing[i].keys)
            compare(activated.count, typing[i].activations, typing[i].keys)
            verify(!box.popup.visible, "a space within the letters opens no list")
        }
        tryCompare(pause, "running", false)
        keyClick(Qt.Key_Space)
        tryVerify(function() { return box.popup.visible }, 1000, "a space on its own opens the list")
        box.popup.close()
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
