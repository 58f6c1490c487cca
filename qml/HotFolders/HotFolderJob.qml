import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Batch"

// A job of the monitoring run: its state, time, folder and preset, source and
// target.
Rectangle {
    id: row

    property var job
    property bool selected: false
    readonly property color textColor: selected ? Theme.selectedTextColor : "#17181A"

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
            Layout.preferredWidth: 75
            color: row.textColor
            text: row.job ? row.job.timestamp : ""
        }

        Label {
            Layout.fillWidth: true
            elide: Text.ElideRight
            color: row.textColor
            text: row.job ? qsTranslate("Hot Folders", "%1 (%2)").arg(row.job.hotFolderName).arg(row.job.presetName) : ""
        }

        Label {
            Layout.preferredWidth: row.width / 3
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            color: row.textColor
            text: row.job ? row.job.source : ""
        }

        Label {
            Layout.preferredWidth: 20
            horizontalAlignment: Text.AlignHCenter
            color: row.textColor
            text: "→"
        }

        Label {
            Layout.preferredWidth: row.width / 3
            elide: Text.ElideLeft
            color: row.textColor
            text: row.job ? row.job.target : ""
        }
    }
}
