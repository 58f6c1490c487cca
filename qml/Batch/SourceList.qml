import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import LumbrixUI 2.0

// The source files of the batch; rows are removed from their menu.
Rectangle {
    id: frame

    property var files: []

    // The user removed rows: `files` holds the new list.
    signal filesEdited(var files)

    function select(index) {
        list.currentIndex = index
        list.positionViewAtIndex(index, ListView.Contain)
    }

    function remove(index) {
        if (index < 0 || index >= files.length)
            return
        var kept = files.slice()
        kept.splice(index, 1)
        var selected = list.currentIndex
        filesEdited(kept)
        select(selected < kept.length ? selected : kept.length - 1)
    }

    function removeAll() {
        filesEdited([])
    }

    color: "transparent"
    radius: 4
    border.width: 1
    border.color: "#ECEEF2"

    ListView {
        id: list
        objectName: "batchSourceList"
        anchors.fill: parent
        anchors.margins: 5
        clip: true
        maximumFlickVelocity: 500
        model: frame.files
        Controls.ScrollBar.vertical: Controls.ScrollBar {}

        delegate: SourceItem {
            objectName: "batchSource" + index
            path: modelData
            current: ListView.isCurrentItem
            onPicked: {
                list.currentIndex = index
                list.forceActiveFocus()
            }
            onRemoveRequested: frame.remove(index)
            onRemoveAllRequested: frame.removeAll()
        }
    }

    Label {
        anchors.centerIn: parent
        visible: frame.files.length === 0
        color: Qt.lighter("#666A75")
        text: qsTranslate("Batch", "Drag and drop source PDF files here.")
    }
}
