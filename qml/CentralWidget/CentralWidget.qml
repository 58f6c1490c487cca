import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The working document: toolbar, preview and the right pane with the setting
// panel of the chosen tab; runs "Generate PDF" from the preflight gate to the
// progress popup.
Item {
    id: main
    objectName: "centralWidget"

    property bool duplex: false

    readonly property var panels: ["InputPanel", "LayoutPanel", "SheetPanel", "MarksPanel"]
    // The titles of popups keep clear of the toolbar's buttons.
    readonly property real topBarHeight: toolbar.height

    function popups() {
        return mainWindow.popups()
    }

    // Stored settings may come back as text.
    function settingIsOn(key, fallback) {
        var value = app.settings.get(key, fallback)
        return value === true || value === "true"
    }

    function hasPreflightProblems() {
        var indicators = app.preflightDashboard.indicators
        for (var i = 0; i < indicators.length; ++i) {
            // A check still running is not a pass.
            if (indicators[i].status !== 0)
                return true
        }
        return false
    }

    function generatePressed() {
        if (hasPreflightProblems() && settingIsOn("RunPreflightOnImposition", true))
            popups().show("CentralWidget/PreflightDashboard.qml", { beforeImposition: true, centralWidget: main })
        else
            runImposition()
    }

    function runImposition() {
        if (!app.isStandalone) {
            startImposition(app.makeOutputPathOrName())
            return
        }
        var pdf = Ui.saveFileDialog(qsTranslate("Main Menu", "Save PDF Document"), app.makeOutputPathOrName(),
                                    [[qsTranslate("Main Window", "PDF Documents"), "pdf"]])
        if (pdf !== "")
            startImposition(pdf)
    }

    function startImposition(pdf) {
        exportNotice.visible = false
        popups().show("CentralWidget/WorkInProgressPopup.qml", { pdf: pdf, centralWidget: main })
    }

    // A cancel is no failure: said for a while, without a box to close.
    function showExportCancelled() {
        exportNotice.visible = true
        exportNoticeTime.restart()
    }

    function showPresets() {
        popups().show("CentralWidget/PresetsPopup.qml", {})
    }

    readonly property var presetFilters: [[qsTranslate("Main Menu", "Folvane Presets"), "fvPreset"]]

    function importPreset() {
        var path = Ui.openFileDialog(qsTranslate("Main Menu", "Import Preset"), "", presetFilters)
        if (path !== "")
            app.loadFile(path)
    }

    function exportPreset() {
        var path = Ui.saveFileDialog(qsTranslate("Main Menu", "Export Preset"), "", presetFilters)
        if (path !== "")
            app.exportPreset(path)
    }

    function showPreflight() {
        popups().show("CentralWidget/PreflightDashboard.qml", { beforeImposition: false })
    }

    Component.onCompleted: {
        duplex = settingIsOn("PreviewTwoPages", false)
        toolbar.duplex = duplex
    }

    Connections {
        target: app.window.menu

        function onGenerate() { main.generatePressed() }
        function onPresets() { main.showPresets() }
        function onPresetImport() { Qt.callLater(main.importPreset) }
        function onPresetExport() { Qt.callLater(main.exportPreset) }
        function onPreflight() { main.showPreflight() }
        function onZoom(how) { preview.setZoom(how) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Toolbar {
            id: toolbar
            objectName: "toolbar"
            Layout.fillWidth: true
            Layout.preferredHeight: 64

            onZoomed: preview.setZoom(how)
            onGenerate: main.generatePressed()
            onErrors: main.showPreflight()
            onDuplexChanged: {
                if (duplex === main.duplex)
                    return
                main.duplex = duplex
                app.settings.set("PreviewTwoPages", duplex)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Preview {
                id: preview
                objectName: "preview"
                Layout.fillWidth: true
                Layout.fillHeight: true
                preview: app.preview
                doubleSided: main.duplex

                Rectangle {
                    id: exportNotice
                    objectName: "exportNotice"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    width: noticeText.implicitWidth + 32
                    height: noticeText.implicitHeight + 16
                    radius: 8
                    color: "#E8EAED"

                    Label {
                        id: noticeText
                        objectName: "exportNoticeText"
                        anchors.centerIn: parent
                        text: qsTranslate("Main Window", "The export was cancelled: nothing was written.")
                    }

                    Timer {
                        id: exportNoticeTime
                        interval: 8000
                        onTriggered: exportNotice.visible = false
                    }
                }
            }

            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: "#C8CACE"
            }

            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 250
                color: "white"

                ColumnLayout {
                    objectName: "rightPane"
                    anchors.fill: parent
                    spacing: 0

                    Loader {
                        objectName: "panel"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        source: "../Panels/%1.qml".arg(main.panels[app.toolbar.currentTab])
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        Layout.topMargin: 1
                        color: "#C8CACE"
                    }

                    ToolbarPresetsButton {
                        objectName: "presetsButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 24
                        Layout.margins: 16
                        onClicked: main.showPresets()
                    }
                }
            }
        }
    }
}
