import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Controls"

// A preset of the presets popup: its name, renamed in place, and what it
// does; its menu, mouse and keys ask the popup for the work.
Rectangle {
    id: row

    property var preset
    property bool current: false
    readonly property alias editing: renameField.editing

    signal picked()
    signal loadRequested()
    signal updateRequested()
    signal removeRequested()
    signal revealRequested()
    signal renameRequested(string name)

    width: ListView.view ? ListView.view.width : 0
    height: 24
    radius: 4
    readonly property bool highlighted: current && !editing
    color: highlighted ? Theme.selectionColor : "transparent"

    function startRename() {
        renameField.start(preset.name)
    }

    function endRename(save) {
        renameField.finish(save)
    }

    function openMenu(screenPosition) {
        endRename(false)
        picked()
        Ui.popupMenu([
            { text: qsTranslate("Main Window", "Load preset"), shortcut: "Return", afterClose: true,
              onTriggered: function() { row.loadRequested() } },
            { text: qsTranslate("Main Window", "Update with current layout"), afterClose: true,
              onTriggered: function() { row.updateRequested() } },
            { separator: true },
            { text: qsTranslate("Main Window", "Reveal in %1").arg(qsTranslate("Main Window", "File Manager")),
              onTriggered: function() { row.revealRequested() } },
            { text: qsTranslate("Main Window", "Rename"), shortcut: "F2",
              onTriggered: function() { row.startRename() } },
            { text: qsTranslate("Main Window", "Delete"), shortcut: "Delete", afterClose: true,
              onTriggered: function() { row.removeRequested() } }
        ], screenPosition)
    }

    Keys.onReturnPressed: loadRequested()
    Keys.onEnterPressed: loadRequested()
    Keys.onDeletePressed: removeRequested()
    Keys.onPressed: {
        if (event.key === Qt.Key_Backspace) {
            removeRequested()
            event.accepted = true
        } else if (event.key === Qt.Key_F2) {
            startRename()
            event.accepted = true
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: {
            if (mouse.button === Qt.LeftButton)
                row.picked()
        }
        onClicked: {
            if (mouse.button === Qt.RightButton)
                row.openMenu(mapToGlobal(mouse.x, mouse.y))
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton)
                row.loadRequested()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 10
        spacing: 8

        Label {
            objectName: "presetName"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            visible: !row.editing
            elide: Text.ElideRight
            color: row.highlighted ? Theme.selectedTextColor : "#17181A"
            text: row.preset.name
        }

        RenameField {
            id: renameField
            objectName: "presetRenameField"
            Layout.fillWidth: true
            Layout.fillHeight: true
            font.pixelSize: 12
            leftInset: 10
            leftPadding: 16
            topInset: 0
            bottomInset: 0
            onRenamed: row.renameRequested(name)
            onEnded: row.forceActiveFocus()
        }

        Label {
            Layout.preferredWidth: 205
            elide: Text.ElideRight
            color: row.highlighted ? Theme.selectedTextColor : "#9198A7"
            text: row.preset.details
        }
    }
}
