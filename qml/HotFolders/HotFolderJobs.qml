import QtQuick 2.15
import LumbrixUI 2.0
import "../Batch"

// The jobs of the monitoring run, the newest selected as it comes, and the
// log of the selected one.
BatchJobs {
    id: jobList

    rowDelegate: HotFolderJob {}

    onJobsChanged: Qt.callLater(function() { jobList.selectedIndex = jobList.jobs.length - 1 })

    Label {
        parent: jobList.listFrame
        anchors.centerIn: parent
        visible: jobList.jobs.length === 0
        horizontalAlignment: Text.AlignHCenter
        color: Qt.lighter("#666A75")
        text: qsTranslate("Hot Folders", "Monitoring hot folders...\nPut a PDF file to a hot folder to begin")
    }
}
