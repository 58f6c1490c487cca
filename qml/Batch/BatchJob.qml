import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A job of the batch: its state, source and target.
Rectangle {
    id: row

    property var job
    property bool selected: false

    height: 24
    color: selected ? Theme.selectionColor : "transparent"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        TaskIcon {
            status: row.job ? row.job.status : 0
            selected: row.selected
        }

        Label {
            Layout.preferredWidth: (row.width - 44) * 2 / 5
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            color: row.selected ? Theme.selectedTextColor : "#17181A"
            text: row.job ? row.job.source : ""
        }

        Label {
            Layout.preferredWidth: 20
            horizontalAlignment: Text.AlignHCenter
            color: row.selected ? Theme.selectedTextColor : "#17181A"
            text: "→"
        }

        Label {
            Layout.fillWidth: true
            elide: Text.ElideLeft
            color: row.selected ? Theme.selectedTextColor : "#17181A"
            text: row.job ? row.job.target : ""
        }
    }
}
