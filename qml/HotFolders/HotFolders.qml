import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// Hot folders: the watched folders and their settings, then, while
// monitoring, the jobs made for the files that arrive.
Item {
    id: hotFoldersView
    objectName: "hotFoldersView"

    property var hotFoldersController: null
    readonly property bool running: !!hotFoldersController && hotFoldersController.running
    readonly property var folders: hotFoldersController ? hotFoldersController.folders : []

    Component.onCompleted: hotFoldersController = app.makeHotFoldersController()
    Component.onDestruction: {
        if (hotFoldersController)
            hotFoldersController.dispose()
    }

    function start() {
        try {
            hotFoldersController.start()
        } catch (error) {
            Ui.errorMessage(qsTranslate("Hot Folders", "Hot Folders Error"), error.message)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        Title {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            text: qsTranslate("Hot Folders", "Hot Folders")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            HotFolderJobs {
                visible: hotFoldersView.running
                Layout.fillWidth: true
                Layout.fillHeight: true
                jobs: hotFoldersView.hotFoldersController ? hotFoldersView.hotFoldersController.jobs : null
                folders: hotFoldersView.folders
                logHeight: hotFoldersView.height / 2
            }

            HotFoldersList {
                id: folderList
                visible: !hotFoldersView.running
                Layout.preferredWidth: 250
                Layout.fillHeight: true
                controller: hotFoldersView.hotFoldersController
                folders: hotFoldersView.folders
            }

            HotFolderProperties {
                visible: !hotFoldersView.running
                Layout.fillWidth: true
                Layout.fillHeight: true
                hotFolder: folderList.currentHotFolder
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.preferredHeight: 32

            Button {
                objectName: "hotFoldersHelp"
                text: qsTranslate("Hot Folders", "Help")
                onClicked: Qt.openUrlExternally(app.websiteUrl("/folvane/tutorials/automation/hot-folders/"))
            }

            Item {
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: 12

                Button {
                    objectName: "hotFoldersClose"
                    text: hotFoldersView.running ? qsTranslate("Hot Folders", "Stop") : qsTranslate("Hot Folders", "Close")
                    onClicked: {
                        if (hotFoldersView.running)
                            hotFoldersView.hotFoldersController.stop()
                        else
                            mainWindow.exitAllModes()
                    }
                }

                Button {
                    objectName: "hotFoldersMonitor"
                    highlighted: true
                    enabled: hotFoldersView.folders.length > 0 && !hotFoldersView.running
                    text: qsTranslate("Hot Folders", "Monitor Folders")
                    onClicked: hotFoldersView.start()
                }
            }
        }
    }
}
