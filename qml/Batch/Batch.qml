import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// Batch imposition: a preset, an output folder and a name template applied to
// the dropped source PDFs, one child run after another.
Item {
    id: batch
    objectName: "batchView"

    property var batchModeController: null
    // Taken once, so that the choice stays the same while the list changes;
    // the controller checks the preset again when it starts.
    property var presets: []
    property var presetPaths: []
    property int presetIndex: -1

    readonly property bool running: !!batchModeController && batchModeController.running
    readonly property bool hasJobs: !!batchModeController && batchModeController.jobs.length > 0
    readonly property var sourceFiles: batchModeController ? batchModeController.sourceFiles : []

    Component.onCompleted: {
        var list = app.presets.list
        presets = list.map(function(preset) { return preset.name })
        presetPaths = list.map(function(preset) { return preset.path })
        batchModeController = app.makeBatchModeController()
        presetIndex = presetPaths.indexOf(batchModeController.presetPath)
        // A new list puts a combo box on its first entry.
        presetCombo.currentIndex = presetIndex
    }
    Component.onDestruction: {
        if (batchModeController)
            batchModeController.dispose()
    }

    function start() {
        if (presetIndex < 0) {
            Ui.errorMessage(qsTranslate("Batch", "Can't process files"),
                            qsTranslate("Batch", "Preset is not selected.\n\nYou need a preset to batch-process the files. Create one if you don't have them, then select it here."))
            return
        }
        if (batchModeController.outputFolder === "") {
            Ui.errorMessage(qsTranslate("Batch", "Can't process files"),
                            qsTranslate("Batch", "Output folder is not selected.\n\nSelect the output folder, so the software knows where to put the imposed files."))
            return
        }
        batchModeController.presetPath = presetPaths[presetIndex]
        try {
            batchModeController.start()
        } catch (error) {
            Ui.errorMessage(qsTranslate("Batch", "Error starting batch processing"), error.message)
        }
    }

    function close() {
        if (running)
            batchModeController.stop()
        else if (hasJobs)
            batchModeController.clearJobs()
        else
            mainWindow.exitAllModes()
    }

    function isPdfUrl(url) {
        var lowered = url.toString().toLowerCase()
        return lowered.startsWith("file://") && lowered.endsWith(".pdf")
    }

    function addUrls(urls) {
        var files = batchModeController.sourceFiles.slice()
        var firstAdded = -1
        for (var i = 0; i < urls.length; ++i) {
            if (!isPdfUrl(urls[i]))
                continue
            var path = batchModeController.localPathOfUrl(urls[i])
            if (files.indexOf(path) >= 0)
                continue
            if (firstAdded < 0)
                firstAdded = files.length
            files.push(path)
        }
        batchModeController.sourceFiles = files
        if (firstAdded >= 0)
            sourceList.select(firstAdded)
    }

    DropArea {
        anchors.fill: parent
        enabled: !batch.running
        onEntered: drag.accepted = drag.urls.some(batch.isPdfUrl)
        onDropped: {
            batch.addUrls(drop.urls)
            drop.accept()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        Title {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            text: qsTranslate("Batch", "Batch Imposition")
        }

        GridLayout {
            visible: !batch.hasJobs
            Layout.preferredWidth: 600
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            columns: 3
            rowSpacing: 8
            columnSpacing: 16

            Label {
                Layout.preferredWidth: 150
                horizontalAlignment: Text.AlignRight
                text: qsTranslate("Batch", "Preset")
            }
            ComboBox {
                id: presetCombo
                objectName: "batchPreset"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                model: batch.presets
                onActivated: batch.presetIndex = index
            }

            Label {
                Layout.preferredWidth: 150
                horizontalAlignment: Text.AlignRight
                text: qsTranslate("Batch", "Output Folder")
            }
            TextField {
                objectName: "batchOutputFolder"
                Layout.fillWidth: true
                syncSource: batch.batchModeController
                syncProperty: "outputFolder"
            }
            Button {
                objectName: "batchChooseOutputFolder"
                Layout.preferredHeight: 24
                Layout.leftMargin: -12
                text: "..."
                onClicked: {
                    var folder = Ui.openFolderDialog(qsTranslate("Batch", "Select output folder"), batch.batchModeController.outputFolder)
                    if (folder !== "")
                        batch.batchModeController.outputFolder = folder
                }
            }

            Label {
                Layout.preferredWidth: 150
                horizontalAlignment: Text.AlignRight
                text: qsTranslate("Batch", "Output Name")
            }
            TextField {
                objectName: "batchOutputName"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                placeholderText: "{name}_Imposed"
                syncSource: batch.batchModeController
                syncProperty: "outputTemplate"
            }

            Label {
                Layout.preferredWidth: 150
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                horizontalAlignment: Text.AlignRight
                text: qsTranslate("Batch", "Source Files")
            }
            SourceList {
                id: sourceList
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                files: batch.sourceFiles
                onFilesEdited: batch.batchModeController.sourceFiles = files
            }
        }

        BatchJobs {
            visible: batch.hasJobs
            Layout.fillWidth: true
            Layout.fillHeight: true
            jobs: batch.batchModeController ? batch.batchModeController.jobs : []
            logHeight: batch.height / 2
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.preferredHeight: 32

            Button {
                objectName: "batchHelp"
                text: qsTranslate("Batch", "Help")
                onClicked: Qt.openUrlExternally(app.websiteUrl("/folvane/tutorials/automation/batch-processing/"))
            }

            Item {
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: 12

                Button {
                    objectName: "batchClose"
                    text: batch.running ? qsTranslate("Batch", "Stop")
                                        : batch.hasJobs ? qsTranslate("Batch", "Done") : qsTranslate("Batch", "Close")
                    onClicked: batch.close()
                }

                Button {
                    objectName: "batchStart"
                    highlighted: true
                    enabled: batch.sourceFiles.length > 0 && !batch.running && !batch.hasJobs
                    text: qsTranslate("Batch", "Start Processing")
                    onClicked: batch.start()
                }
            }
        }
    }
}
