import QtQuick 2.15
import LumbrixUI 2.0

// One message in the grid; unfinished ones in red, edited ones in bold.
Rectangle {
    id: row

    property ListView grid: ListView.view
    readonly property bool selected: ListView.isCurrentItem
    readonly property color textColor: selected ? Theme.selectedTextColor : (model.ok ? "#17181A" : "#EA0613")

    width: grid ? grid.width : 0
    height: 25
    color: selected ? Theme.selectionColor : "transparent"

    Row {
        anchors.fill: parent
        spacing: 8

        Item {
            width: 75
            height: parent.height

            Image {
                anchors.centerIn: parent
                visible: model.ok
                source: row.selected ? "../images/ok-selected.png" : "../images/ok-unselected.png"
            }
        }

        DelegateLabel {
            width: 150
            height: parent.height
            fullText: model.context
            color: row.textColor
            font.bold: model.modified
        }

        DelegateLabel {
            width: (row.width - 75 - 150 - 3 * 8) / 2
            height: parent.height
            fullText: model.comment !== "" ? "[%1] %2".arg(model.comment).arg(model.source) : model.source
            color: row.textColor
            font.bold: model.modified
        }

        DelegateLabel {
            width: (row.width - 75 - 150 - 3 * 8) / 2
            height: parent.height
            fullText: model.translation
            color: row.textColor
            font.bold: model.modified
        }
    }

    MouseArea {
        anchors.fill: parent
        // The grid takes the focus first, so that a pending edit is stored
        // for the row it was made on.
        onPressed: {
            row.grid.forceActiveFocus()
            row.grid.currentIndex = index
        }
    }
}
