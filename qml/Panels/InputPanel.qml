import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The first tab of the right pane: the job's preprocessors, the steps that
// rework the source pages before imposition. Add, remove, rename, switch,
// reorder, and edit the selected one in the editor made for its type.
Item {
    id: panel
    objectName: "inputPanel"

    readonly property var preprocessors: app.document.model.preprocessorsList
    readonly property var items: preprocessors.items
    property var currentPanel: null
    property var currentBlock: null

    // The editor of each type: its file in Preprocessors/ and its object name.
    readonly property var editors: ({
        "app::model::DuplicatorParameters": ["ClonerEditor", "pageCloner"],
        "app::model::RotatorParameters": ["RotatorEditor", "pageRotator"],
        "app::model::Nplus1Parameters": ["NplusOneEditor", "pageNplus1"],
        "app::model::SplitterParameters": ["SplitterEditor", "pageSplitter"],
        "app::model::ScriptParameters": ["ScriptEditor", "pageScript"],
        "app::model::PageScaleParameters": ["ResizeEditor", "pageScale"],
        "app::model::OverrideBoxParameters": ["OverrideBoxEditor", "pageOverrideBox"],
        "app::model::SetupBleedsParameters": ["SetupBleedsEditor", "pageSetupBleeds"],
        "app::model::CenterAndCropParameters": ["ResizeEditor", "pageCenterAndCrop"],
        "app::model::SlicingParameters": ["SlicingEditor", "pageSlicing"],
        "app::model::ShuffleParameters": ["ShufflePagesEditor", "pageShuffle"],
        "app::model::InformationParameters": ["InformationEditor", "pageInformation"]
    })

    function inList(idx) {
        return idx >= 0 && idx < items.length
    }

    function removeBlock(idx) {
        if (inList(idx))
            preprocessors.erase(idx)
    }

    function renameBlock(idx, name) {
        if (inList(idx))
            items[idx].label = name
    }

    function moveBlock(idx, up) {
        var moved = preprocessors.move(idx, up)
        if (moved >= 0)
            Qt.callLater(function() { list.currentIndex = moved })
    }

    function updatePanel() {
        if (currentPanel) {
            currentPanel.visible = false
            currentPanel.destroy()
            currentPanel = null
        }
        currentBlock = null
        if (!inList(list.currentIndex))
            return
        var item = items[list.currentIndex]
        var editor = editors[item.typeName()]
        if (!editor) {
            console.log("Unknown panel: %1".arg(item.typeName()))
            return
        }
        currentBlock = item
        var component = Qt.createComponent("Preprocessors/%1.qml".arg(editor[0]))
        currentPanel = component.createObject(editorHost, { current: item, objectName: editor[1] })
        if (!currentPanel)
            console.warn(component.errorString())
    }

    function showPopupMenu(x, y) {
        var entries = []
        var types = preprocessors.supportedTypeNames()
        for (var i = 0; i < types.length; ++i) {
            var type = types[i]
            if (type.name === "-")
                entries.push({ separator: true })
            else
                entries.push({ text: type.name, enabled: type.id !== "", afterClose: true,
                               onTriggered: appender(type.id) })
        }
        Ui.popupMenu(entries, Qt.point(x, y))
    }

    function appender(typeName) {
        return function() {
            if (preprocessors.append(typeName))
                Qt.callLater(function() { list.currentIndex = list.count - 1 })
        }
    }

    onItemsChanged: Qt.callLater(updatePanel)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelListHeader {
            Layout.fillWidth: true
            Layout.margins: 16
            title: qsTranslate("Preprocessor", "Preprocessors")
            removeEnabled: list.count > 0 && list.currentIndex >= 0
            onRemoveClicked: panel.removeBlock(list.currentIndex)
            onAddClicked: panel.showPopupMenu(screenPos.x, screenPos.y)
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E6"
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 150

            ListView {
                id: list
                objectName: "preprocessorsList"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                model: panel.items
                boundsBehavior: Flickable.StopAtBounds
                Controls.ScrollBar.vertical: Controls.ScrollBar {}

                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        positionViewAtIndex(currentIndex, ListView.Contain)
                    Qt.callLater(panel.updatePanel)
                }

                delegate: PreprocessorListDelegate {
                    objectName: "preprocessor" + index
                    item: modelData
                    rowIndex: index
                    onRenamed: panel.renameBlock(rowIndex, name)
                    onRemoveRequested: panel.removeBlock(rowIndex)
                    onMoveRequested: panel.moveBlock(rowIndex, up)
                }
            }

            // Takes the clicks that hit no row: they end a rename with saving.
            MouseArea {
                objectName: "preprocessorsListSpace"
                anchors.fill: list
                onPressed: {
                    var point = mapToItem(list.contentItem, mouse.x, mouse.y)
                    mouse.accepted = list.indexAt(point.x, point.y) < 0
                }
                onClicked: if (list.currentItem) list.currentItem.finishRename(true)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#e1e2e6"
        }

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !panel.currentPanel
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.labelColor
            text: list.count === 0 ? qsTranslate("Preprocessor", "No preprocessors")
                                   : qsTranslate("Preprocessor", "Nothing selected")
        }

        SectionTitle {
            objectName: "preprocessorTitle"
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: !!panel.currentPanel
            text: panel.currentBlock ? panel.currentBlock.label : "??"
        }

        // The editors keep 16 px at either side themselves.
        Item {
            id: editorHost
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            visible: !!panel.currentPanel
        }

        PreprocessorErrors {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            issues: panel.currentBlock ? panel.currentBlock.issues : []
        }
    }
}
