import QtQuick 2.15
import QtQuick.Window 2.15

// Types into fields as a user does: focus from elsewhere, everything selected
// (a composite field selects its number by itself), keys one by one.
QtObject {
    property var testCase

    // Replaces the text of the field that `control` gives the focus to.
    function typeInto(control, text) {
        testCase.forceActiveFocus()
        control.forceActiveFocus()
        var focused = control.Window.activeFocusItem
        if (focused === control)
            control.selectAll()
        testCase.tryCompare(focused, "selectedText", focused.text)
        for (var i = 0; i < text.length; ++i)
            testCase.keyClick(text[i])
    }
}
