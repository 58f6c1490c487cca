import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Batch"

// The jobs of the monitoring run, the newest selected as it comes, and the
// log of the selected one; above them, each folder whose files cannot be seen.
ColumnLayout {
    id: monitoring

    // A HotFolderJobList.
    property var jobs: null
    property var folders: []
    property alias logHeight: jobList.logHeight

    spacing: 8

    Repeater {
        model: monitoring.folders

        Label {
            objectName: "sourceProblem" + index
            Layout.fillWidth: true
            visible: modelData.sourceProblem !== ""
            wrapMode: Text.Wrap
            color: "#B02020"
            text: modelData.sourceProblem
        }
    }

    BatchJobs {
        id: jobList
        Layout.fillWidth: true
        Layout.fillHeight: true

        jobs: monitoring.jobs
        jobAt: function(row) { return monitoring.jobs.at(row) }
        rowDelegate: HotFolderJob {}

        // Once for the many jobs that may arrive at a time.
        onCountChanged: Qt.callLater(selectNewest)
        function selectNewest() { selectedIndex = count - 1 }

        Label {
            parent: jobList.listFrame
            anchors.centerIn: parent
            visible: jobList.count === 0
            horizontalAlignment: Text.AlignHCenter
            color: Qt.lighter("#666A75")
            text: qsTranslate("Hot Folders", "Monitoring hot folders...\nPut a PDF file to a hot folder to begin")
        }
    }
}
