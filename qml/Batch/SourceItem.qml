import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import LumbrixUI 2.0

// A source file of the batch, with its menu.
Rectangle {
    id: row

    property string path
    property bool current: false

    signal picked()
    signal removeRequested()
    signal removeAllRequested()

    width: ListView.view ? ListView.view.width : 0
    height: 24
    color: current ? (enabled ? Theme.selectionColor : "#E1E2E6") : "transparent"

    function openMenu(screenPosition) {
        Ui.popupMenu([
            { text: qsTranslate("Batch", "Reveal in %1").arg(qsTranslate("Batch", "File Manager")),
              onTriggered: function() { app.revealPathInBrowser(row.path) } },
            { separator: true },
            { text: qsTranslate("Batch", "Remove Selected"), shortcut: "Delete",
              onTriggered: function() { row.removeRequested() } },
            { text: qsTranslate("Batch", "Remove All"), onTriggered: function() { row.removeAllRequested() } }
        ], screenPosition)
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        color: row.current ? Theme.selectedTextColor : "#17181A"
        text: row.path
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: row.picked()
        onClicked: {
            if (mouse.button === Qt.RightButton)
                row.openMenu(mapToGlobal(mouse.x, mouse.y))
        }
    }

    Controls.ToolTip {
        id: tip
        visible: mouse.containsMouse
        delay: 1000
        timeout: 5000
        x: mouse.mouseX + 5
        y: mouse.mouseY + 5
        contentItem: Text {
            text: row.path
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, 600)
        }
    }
}
