import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The jobs of the batch, and the log of the selected one.
ColumnLayout {
    id: jobList

    // An array of jobs, or a list model whose one role holds the job.
    property var jobs: []
    // The job of a row: for a list model, what the model gives for it.
    property var jobAt: function(row) { return jobs[row] }
    readonly property alias count: list.count
    property real logHeight: 200
    // The row for each job; its `job` and `selected` are set.
    property Component rowDelegate: BatchJob {}
    // The selected row; none at first.
    property int selectedIndex: -1

    readonly property var selectedJob: selectedIndex >= 0 && selectedIndex < count ? jobAt(selectedIndex) : null

    // The frame of the list, for what a list shows over it.
    property alias listFrame: frame

    spacing: 8

    onJobsChanged: selectedIndex = -1

    Rectangle {
        id: frame
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: "#ECEEF2"

        ListView {
            id: list
            objectName: "jobList"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            maximumFlickVelocity: 500
            model: jobList.jobs
            Controls.ScrollBar.vertical: Controls.ScrollBar {}

            delegate: Loader {
                objectName: "job" + index
                width: ListView.view.width
                sourceComponent: jobList.rowDelegate
                onLoaded: {
                    item.job = Qt.binding(function() { return modelData })
                    item.selected = Qt.binding(function() { return jobList.selectedIndex === index })
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: jobList.selectedIndex = index
                }
            }
        }

        // Over the list: takes the clicks that hit no row.
        MouseArea {
            anchors.fill: parent
            onPressed: {
                var point = mapToItem(list.contentItem, mouse.x, mouse.y)
                mouse.accepted = list.indexAt(point.x, point.y) < 0
            }
            onClicked: {
                list.forceActiveFocus()
                jobList.selectedIndex = -1
            }
        }
    }

    Controls.ScrollView {
        visible: !!jobList.selectedJob
        Layout.fillWidth: true
        Layout.preferredHeight: jobList.logHeight

        TextArea {
            objectName: "jobLog"
            readOnly: true
            text: jobList.selectedJob ? jobList.selectedJob.log : ""
        }
    }
}
