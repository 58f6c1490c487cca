import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Controls"

// A row of a panel's item list (preprocessors, marks): the item's on/off box,
// an optional error dot, and its label, renamed in place. A click selects the
// row, a double click or F2 renames, Space switches the item on or off,
// Delete and Backspace ask to remove it, and a right click ends a rename
// without saving, selects the row and asks for its menu.
FocusScope {
    id: row

    // The list item: `enabled` and `label`, and `hasErrors` for the dot.
    property var item: null
    property int rowIndex: -1
    property bool showsErrorDot: false

    readonly property bool selected: ListView.isCurrentItem
    readonly property bool editing: renameField.editing
    readonly property bool highlighted: selected && !editing

    signal renamed(string name)
    signal removeRequested()
    signal menuRequested(point screenPos)

    function select() {
        if (ListView.view)
            ListView.view.currentIndex = rowIndex
        forceActiveFocus()
    }

    function startRename() {
        if (item)
            renameField.start(item.label)
    }

    function finishRename(save) {
        renameField.finish(save)
    }

    function toggle() {
        if (item)
            item.enabled = !item.enabled
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 200
    height: 24

    Keys.onPressed: {
        if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace)
            row.removeRequested()
        else if (event.key === Qt.Key_Space)
            row.toggle()
        else if (event.key === Qt.Key_F2)
            row.startRename()
        else
            return
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: row.highlighted ? Theme.selectionColor : "transparent"
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton) {
                row.finishRename(false)
                row.select()
                row.menuRequested(mapToGlobal(mouse.x, mouse.y))
            } else {
                row.select()
            }
        }
        onDoubleClicked: if (mouse.button === Qt.LeftButton) row.startRename()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 0

        ClassicCheckBox {
            objectName: "rowSwitch"
            syncSource: row.item
            syncProperty: "enabled"
            inverted: row.highlighted
        }

        Rectangle {
            objectName: "errorDot"
            visible: row.showsErrorDot && !!row.item && row.item.hasErrors
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Layout.rightMargin: 4
            radius: 7
            color: "#f00"
            border.width: 1
            border.color: row.highlighted ? "#fff" : "#800"
        }

        Label {
            objectName: "rowLabel"
            Layout.fillWidth: true
            visible: !row.editing
            text: row.item ? row.item.label : ""
            elide: Text.ElideRight
            color: row.highlighted ? Theme.selectedTextColor : "#17181A"
        }

        RenameField {
            id: renameField
            objectName: "rowRenameField"
            Layout.fillWidth: true
            font.pixelSize: 12
            onRenamed: row.renamed(name)
            onEnded: row.forceActiveFocus()
        }
    }
}
