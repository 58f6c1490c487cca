import QtQuick 2.15
import "utils.js" as Utils

// The root view: which view fills the window, the menu's requests, dropped
// files and the host of the popup queue.
Item {
    id: mainWindow
    objectName: "content"
    width: 800
    height: 600

    property bool batchMode: false
    property bool hotFolders: false

    function specialModeIsRunning() {
        return hotFolders || batchMode
    }

    function startBatchMode() {
        if (!specialModeIsRunning())
            batchMode = true
    }

    function startHotFolders() {
        if (!specialModeIsRunning())
            hotFolders = true
    }

    function exitAllModes() {
        batchMode = false
        hotFolders = false
    }

    function popups() {
        return { show: Utils.show, delay: Utils.delay }
    }

    function startTranslationsEditor() {
        Utils.show("TranslationEditor/TranslationEditor.qml", { presenter: app.makeTranslationsPresenter() })
    }

    Loader {
        id: view
        objectName: "view"
        anchors.fill: parent
        source: {
            if (app.hasWorkingDocument)
                return "CentralWidget/CentralWidget.qml"
            if (mainWindow.batchMode)
                return "Batch/Batch.qml"
            if (mainWindow.hotFolders)
                return "HotFolders/HotFolders.qml"
            return "Welcome/Main.qml"
        }
    }

    DropArea {
        anchors.fill: parent
        enabled: !mainWindow.batchMode && !mainWindow.hotFolders

        onEntered: {
            if (drag.urls.length !== 1) {
                drag.accepted = false
                return
            }
            var url = drag.urls[0].toString().toLowerCase()
            drag.accepted = (url.endsWith(".pdf") && app.isStandalone) || url.endsWith(".fvpreset")
        }
        onDropped: {
            app.loadFile(drop.urls[0])
            drop.accept()
        }
    }

    Connections {
        target: app

        function onHasWorkingDocumentChanged() {
            if (app.hasWorkingDocument)
                mainWindow.exitAllModes()
        }
        function onMenuFileSettings() { Utils.show("Popups/Settings/SettingsPopup.qml", {}) }
        function onMenuFileBatchProcessing() { mainWindow.startBatchMode() }
        function onMenuFileHotFolders() { mainWindow.startHotFolders() }
        function onMenuHelpTutorials() { Qt.openUrlExternally(app.websiteUrl("/folvane/tutorials/")) }
        function onMenuHelpVisitWebsite() { Qt.openUrlExternally(app.websiteUrl("/folvane/")) }
        function onMenuHelpOpenSystemFolder() { Qt.openUrlExternally(app.systemFolderUrl) }
        function onMenuHelpCheckForUpdates() { Utils.show("Popups/UpdateCheckerPopup.qml", {}) }
        function onMenuHelpAbout() { Utils.show("Popups/AboutPopup.qml", {}) }
        function onMenuHelpLanguageEditTranslations() { mainWindow.startTranslationsEditor() }
    }

    Component {
        id: fadeIn
        Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 50 }
        }
    }

    Component {
        id: fadeOut
        Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 50 }
        }
    }

    Item {
        id: popup
        objectName: "popupHost"
        anchors.fill: parent
        opacity: 0
        visible: false

        property var panel: undefined
        // The bar or heading at the top of the view, which the titles above
        // the popups' frames keep clear of; none where the view has none.
        readonly property real topBarHeight: view.item && view.item.topBarHeight ? view.item.topBarHeight : 0

        // At exit the scene goes with its popup; the queue must then leave it alone.
        signal destroying()
        Component.onDestruction: destroying()

        Behavior on opacity {
            NumberAnimation { duration: 50 }
        }

        // Nothing reaches the views below while a popup is up.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
