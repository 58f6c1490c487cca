import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import LumbrixUI 2.0

// The hot folders by name; the current one is edited beside the list.
Rectangle {
    id: frame

    property var controller: null
    property var folders: []
    readonly property var currentHotFolder: list.currentIndex >= 0 && list.currentIndex < folders.length
                                            ? folders[list.currentIndex] : null

    function addFolder() {
        var index = controller.addHotFolder()
        Qt.callLater(function() { list.currentIndex = index })
    }

    function createMenuEntry() {
        return { text: qsTranslate("Hot Folders", "Create Hot Folder"), onTriggered: frame.addFolder }
    }

    color: "transparent"
    radius: 4
    border.width: 1
    border.color: "#ECEEF2"

    ListView {
        id: list
        objectName: "hotFoldersList"
        anchors.fill: parent
        anchors.margins: 5
        clip: true
        currentIndex: -1
        maximumFlickVelocity: 500
        model: frame.folders
        Controls.ScrollBar.vertical: Controls.ScrollBar {}

        delegate: HotFolderItem {
            objectName: "hotFolder" + index
            hotFolder: modelData
            current: ListView.isCurrentItem
            createEntry: frame.createMenuEntry()
            onPicked: {
                // The properties write an open edit to the folder being left.
                list.forceActiveFocus()
                list.currentIndex = index
                forceActiveFocus()
            }
            onRemoveRequested: frame.controller.removeHotFolder(modelData)
        }
    }

    // Over the list: takes the clicks that hit no row.
    MouseArea {
        objectName: "hotFoldersListSpace"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: {
            var point = mapToItem(list.contentItem, mouse.x, mouse.y)
            mouse.accepted = list.indexAt(point.x, point.y) < 0
        }
        onClicked: {
            if (mouse.button === Qt.RightButton) {
                Ui.popupMenu([frame.createMenuEntry()], mapToGlobal(mouse.x, mouse.y))
                return
            }
            // An edit open in the properties is written before they go.
            list.forceActiveFocus()
            list.currentIndex = -1
        }
    }

    Label {
        anchors.centerIn: parent
        // Over more lines where the list is narrower than the hint.
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: frame.folders.length === 0
        color: Qt.lighter("#666A75")
        text: qsTranslate("Hot Folders", "Right click here to add a hot folder")
    }
}
