import QtQuick 2.15
import LumbrixUI 2.0

// A hot folder by name, with its menu.
Rectangle {
    id: row

    property var hotFolder
    property bool current: false
    property var createEntry

    signal picked()
    signal removeRequested()

    width: ListView.view ? ListView.view.width : 0
    height: 24
    color: current ? Theme.selectionColor : "transparent"

    Label {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        color: row.current ? Theme.selectedTextColor : "#17181A"
        text: row.hotFolder ? row.hotFolder.name : ""
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            row.picked()
            if (mouse.button !== Qt.RightButton)
                return
            var folder = row.hotFolder
            Ui.popupMenu([
                row.createEntry,
                { separator: true },
                { text: qsTranslate("Hot Folders", "Open Source Folder"), enabled: folder.sourceFolder !== "",
                  onTriggered: function() { app.revealPathInBrowser(folder.sourceFolder) } },
                { text: qsTranslate("Hot Folders", "Open Target Folder"), enabled: folder.targetFolder !== "",
                  onTriggered: function() { app.revealPathInBrowser(folder.targetFolder) } },
                { separator: true },
                { text: qsTranslate("Hot Folders", "Remove Hot Folder"), shortcut: "Delete",
                  onTriggered: function() { row.removeRequested() } }
            ], mapToGlobal(mouse.x, mouse.y))
        }
    }
}
