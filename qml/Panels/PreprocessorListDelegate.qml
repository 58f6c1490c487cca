import QtQuick 2.15
import LumbrixUI 2.0

// A preprocessor of the input panel's list, with its error dot and its menu.
PanelListRow {
    id: row

    signal moveRequested(bool up)

    showsErrorDot: true

    onMenuRequested: {
        var count = ListView.view ? ListView.view.count : 0
        Ui.popupMenu([
            { text: qsTranslate("Preprocessor", "Toggle"), shortcut: "Space",
              onTriggered: function() { row.toggle() } },
            { separator: true },
            { text: qsTranslate("Preprocessor", "Move Up"), enabled: row.rowIndex > 0, afterClose: true,
              onTriggered: function() { row.moveRequested(true) } },
            { text: qsTranslate("Preprocessor", "Move Down"), enabled: row.rowIndex < count - 1, afterClose: true,
              onTriggered: function() { row.moveRequested(false) } },
            { separator: true },
            { text: qsTranslate("Preprocessor", "Rename"), shortcut: "F2",
              onTriggered: function() { row.startRename() } },
            { text: qsTranslate("Preprocessor", "Delete"), shortcut: "Delete", afterClose: true,
              onTriggered: function() { row.removeRequested() } }
        ], screenPos)
    }
}
