import QtQuick 2.15
import LumbrixUI 2.0

// A row of the marks list: the mark switched on and off, renamed in place,
// removed, and its menu.
PanelListRow {
    id: row

    onMenuRequested: Ui.popupMenu([
        { text: qsTranslate("Marks Panel", "Toggle"), shortcut: "Space", onTriggered: row.toggle },
        { separator: true },
        { text: qsTranslate("Marks Panel", "Rename"), shortcut: "F2", onTriggered: row.startRename },
        { text: qsTranslate("Marks Panel", "Delete"), shortcut: "Delete", onTriggered: row.removeRequested }
    ], screenPos)
}
