import QtQuick 2.15
import LumbrixUI 2.0

// The in-place rename field of a list row (presets, preprocessors, marks).
// start() fills it with the name, selects it and takes the focus; Return,
// Tab, Backtab and leaving the field end with saving, Escape without.
// `renamed` comes only when the text changed; `ended` comes either way, so
// the row can take the focus back.
TextField {
    id: field

    property bool editing: false
    property string original: ""

    signal renamed(string name)
    signal ended()

    visible: editing
    topPadding: 0
    bottomPadding: 0

    function start(name) {
        if (editing)
            return
        original = name
        text = name
        editing = true
        selectAll()
        forceActiveFocus()
    }

    function finish(save) {
        if (!editing)
            return
        editing = false
        // Hidden, it must not keep the keys of the row that takes the focus back.
        focus = false
        ended()
        if (save && text !== original)
            renamed(text)
    }

    onEditingFinished: finish(true)
    // Taken here: the text input passes Return on, and the row would act on it.
    Keys.onReturnPressed: finish(true)
    Keys.onEnterPressed: finish(true)
    Keys.onEscapePressed: finish(false)
    Keys.onTabPressed: finish(true)
    Keys.onBacktabPressed: finish(true)
}
