import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The settings of the selected hot folder.
Rectangle {
    id: panel

    property var hotFolder: null
    // The empty entry first: no preset.
    property var presets: []
    property var presetPaths: []
    // -1 while the folder's preset is not in the list: shown as no choice and
    // kept, only a choice of the user writes the folder's preset.
    property int presetIndex: -1

    function rebuildPresets() {
        var list = app.presets.list
        presets = [""].concat(list.map(function(preset) { return preset.name }))
        presetPaths = [""].concat(list.map(function(preset) { return preset.path }))
        showPreset()
    }

    function showPreset() {
        presetIndex = hotFolder ? presetPaths.indexOf(hotFolder.preset) : -1
        // A new list puts a combo box on its first entry.
        presetCombo.currentIndex = presetIndex
    }

    function chooseFolder(title, start, property) {
        var folder = Ui.openFolderDialog(title, start)
        if (folder !== "")
            hotFolder[property] = folder
    }

    onHotFolderChanged: showPreset()
    Component.onCompleted: rebuildPresets()

    Connections {
        target: app.presets
        function onListChanged() { panel.rebuildPresets() }
    }

    color: hotFolder ? "transparent" : "#F8F8F8"
    radius: 4
    border.width: 1
    border.color: "#ECEEF2"

    Controls.ScrollView {
        id: scroll
        visible: !!panel.hotFolder
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        clip: true
        Controls.ScrollBar.horizontal.policy: Controls.ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 8

            // Over more lines where a label is longer than its column.
            component FieldLabel: Label {
                Layout.preferredWidth: 170
                wrapMode: Text.WordWrap
            }
            component SectionTitle: Title {
                Layout.topMargin: 16
            }

            RowLayout {
                Layout.topMargin: 16
                spacing: 4
                FieldLabel { text: qsTranslate("Hot Folders", "Hot folder name") }
                TextField {
                    objectName: "hotFolderName"
                    Layout.fillWidth: true
                    syncSource: panel.hotFolder
                    syncProperty: "name"
                }
            }

            RowLayout {
                spacing: 4
                FieldLabel { text: qsTranslate("Hot Folders", "Preset") }
                ComboBox {
                    id: presetCombo
                    objectName: "hotFolderPreset"
                    Layout.fillWidth: true
                    model: panel.presets
                    onActivated: {
                        panel.presetIndex = index
                        panel.hotFolder.preset = panel.presetPaths[index]
                    }
                }
            }

            SectionTitle { text: qsTranslate("Hot Folders", "Source") }

            RowLayout {
                spacing: 4
                FieldLabel { text: qsTranslate("Hot Folders", "Source folder") }
                TextField {
                    objectName: "hotFolderSourceFolder"
                    Layout.fillWidth: true
                    syncSource: panel.hotFolder
                    syncProperty: "sourceFolder"
                }
                Button {
                    Layout.preferredHeight: 24
                    text: "..."
                    onClicked: panel.chooseFolder(qsTranslate("Hot Folders", "Select source folder"), panel.hotFolder.sourceFolder, "sourceFolder")
                }
            }

            RowLayout {
                spacing: 4
                FieldLabel { text: qsTranslate("Hot Folders", "Source file mask") }
                TextField {
                    objectName: "hotFolderSourceMask"
                    Layout.fillWidth: true
                    placeholderText: "*"
                    syncSource: panel.hotFolder
                    syncProperty: "sourceMask"
                }
            }

            SectionTitle { text: qsTranslate("Hot Folders", "Destination") }

            RowLayout {
                spacing: 4
                FieldLabel { text: qsTranslate("Hot Folders", "Output folder") }
                TextField {
                    objectName: "hotFolderTargetFolder"
                    Layout.fillWidth: true
                    syncSource: panel.hotFolder
                    syncProperty: "targetFolder"
                }
                Button {
                    Layout.preferredHeight: 24
                    text: "..."
                    onClicked: panel.chooseFolder(qsTranslate("Hot Folders", "Select output folder"), panel.hotFolder.targetFolder, "targetFolder")
                }
            }

            RowLayout {
                spacing: 4
                FieldLabel { text: qsTranslate("Hot Folders", "Output name template") }
                TextField {
                    objectName: "hotFolderTargetTemplate"
                    Layout.fillWidth: true
                    placeholderText: "{name}_Imposed"
                    syncSource: panel.hotFolder
                    syncProperty: "targetTemplate"
                }
            }

            SectionTitle { text: qsTranslate("Hot Folders", "Options") }

            Repeater {
                model: [
                    ["enabled", qsTranslate("Hot Folders", "Enable this hot folder")],
                    ["skipExistingFiles", qsTranslate("Hot Folders", "Skip existing files in the source folder")],
                    ["deleteSourceFiles", qsTranslate("Hot Folders", "Delete files in the source folder after processing")],
                    ["sourceMaskIsRegex", qsTranslate("Hot Folders", "Source folder mask is a regular expression")],
                    ["overwriteTargetFiles", qsTranslate("Hot Folders", "Overwrite existing files in the output folder")],
                    ["localPresets", qsTranslate("Hot Folders", "Look for local presets in files like source.pdf.fvPreset")]
                ]

                CheckBox {
                    objectName: "hotFolderOption_" + modelData[0]
                    Layout.fillWidth: true
                    Layout.preferredHeight: 24
                    text: modelData[1]
                    syncSource: panel.hotFolder
                    syncProperty: modelData[0]
                }
            }

            RowLayout {
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("Hot Folders", "Delay before processing, sec")
                }
                NumericField {
                    objectName: "hotFolderDelay"
                    Layout.preferredWidth: 42
                    from: 0
                    to: 100000
                    precision: 0
                    step: 60
                    syncSource: panel.hotFolder
                    syncProperty: "delaySec"
                }
            }

            Item {
                Layout.preferredHeight: 16
            }
        }
    }
}
