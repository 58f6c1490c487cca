import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import "../Popups"

// The presets of the presets folder: filtered by typing, applied to the
// working document, made from it, updated, renamed, deleted and revealed.
Popup {
    id: presetsPopup
    objectName: "presetsPopup"

    readonly property var presets: app.presets
    // Selected, and renamed when editAfterReload is set, once the manager has
    // rebuilt its list.
    property string selectAfterReload: ""
    property bool editAfterReload: false
    readonly property bool hasSelection: list.currentIndex >= 0 && list.count > 0

    width: 600
    height: Math.min(parent.height * 0.8, title.tallestFrame(parent.height))
    x: (parent.width - width) / 2
    y: title.frameTop(height, parent.height)
    modal: true
    focus: true
    padding: 0
    // Escape is the content's: it ends a rename or clears the filter first.
    closePolicy: Popup.CloseOnPressOutside

    background: Rectangle {
        color: "white"
        radius: 8
    }

    function presetAt(index) {
        return list.model[index]
    }

    // Nothing is selected after a failed save, which the error message explains.
    function savePreset(name) {
        try {
            presets.saveCurrentPreset(name)
        } catch (error) {
            selectAfterReload = ""
            editAfterReload = false
            Ui.errorMessage(qsTranslate("Main Window", "Error saving preset"), error.message)
        }
    }

    function makeNewPreset() {
        filterField.text = ""
        var name = presets.firstUnusedName()
        selectAfterReload = name
        editAfterReload = true
        savePreset(name)
    }

    function updatePreset(index) {
        var name = presetAt(index).name
        Ui.yesNoMessage(qsTranslate("Main Window", "Updating Preset"),
                        qsTranslate("Main Window", "Are you sure you want to update preset '%1' with the current layout?").arg(name),
                        function() {
                            presetsPopup.selectAfterReload = name
                            presetsPopup.savePreset(name)
                        })
    }

    function removePreset(index) {
        var name = presetAt(index).name
        Ui.yesNoMessage(qsTranslate("Main Window", "Deleting Preset"),
                        qsTranslate("Main Window", "Are you sure you want to delete preset '%1'?\n\nThis cannot be undone.").arg(name),
                        function() {
                            if (index + 1 < list.count)
                                presetsPopup.selectAfterReload = presetAt(index + 1).name
                            else if (index > 0)
                                presetsPopup.selectAfterReload = presetAt(index - 1).name
                            try {
                                presets.removePreset(name)
                            } catch (error) {
                                presetsPopup.selectAfterReload = ""
                                Ui.errorMessage(qsTranslate("Main Window", "Error deleting preset"), error.message)
                            }
                        })
    }

    function renamePreset(index, text) {
        var name = presets.sanitizeName(text)
        selectAfterReload = name
        try {
            // Refused as typed: sanitising would turn ".." into another name.
            var problem = presets.nameProblem(text)
            if (problem !== "")
                throw new Error(problem)
            presets.renamePreset(presetAt(index).name, name)
        } catch (error) {
            selectAfterReload = ""
            Ui.errorMessage(qsTranslate("Main Window", "Error renaming preset"), error.message)
        }
    }

    function revealInBrowser(index) {
        app.revealPathInBrowser(presetAt(index).path)
    }

    function loadPreset(index) {
        app.presetLoad(presetAt(index).name)
        close()
    }

    function selectPending() {
        if (selectAfterReload === "")
            return
        var name = selectAfterReload
        var edit = editAfterReload
        selectAfterReload = ""
        editAfterReload = false
        for (var i = 0; i < list.count; ++i) {
            if (presetAt(i).name === name) {
                list.currentIndex = i
                list.positionViewAtIndex(i, ListView.Contain)
                if (edit)
                    list.currentItem.startRename()
                return
            }
        }
    }

    Connections {
        target: presetsPopup.presets
        function onListChanged() { Qt.callLater(presetsPopup.selectPending) }
    }

    // The filter belongs to this popup: the other lists of presets show them all.
    Component.onCompleted: presets.filter = ""
    Component.onDestruction: presets.filter = ""
    onOpened: list.forceActiveFocus()

    PopupTitle {
        id: title
        y: -35 - height
        clearOf: presetsPopup.parent.topBarHeight
        text: qsTranslate("Main Window", "Imposition Presets")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Keys.onPressed: {
            if (event.matches(StandardKey.Find)) {
                filterField.forceActiveFocus()
                event.accepted = true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: topBar.implicitHeight + 32
            color: "#F2F3F6"
            radius: 8

            // Square lower corners under the rounded upper ones.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            RowLayout {
                id: topBar
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8

                ToolbarImageButton {
                    objectName: "presetsCreate"
                    tooltip: qsTranslate("Main Window", "Create new preset with the current layout")
                    imageNormal: "../images/presets-plus-normal.png"
                    imageHover: "../images/presets-plus-hover.png"
                    imagePressed: "../images/presets-plus-pressed.png"
                    imageDisabled: "../images/presets-plus-disabled.png"
                    onClicked: presetsPopup.makeNewPreset()
                }

                ToolbarImageButton {
                    objectName: "presetsUpdate"
                    enabled: presetsPopup.hasSelection
                    tooltip: qsTranslate("Main Window", "Update selected preset with the current layout")
                    imageNormal: "../images/presets-save-normal.png"
                    imageHover: "../images/presets-save-hover.png"
                    imagePressed: "../images/presets-save-pressed.png"
                    imageDisabled: "../images/presets-save-disabled.png"
                    onClicked: presetsPopup.updatePreset(list.currentIndex)
                }

                Item { Layout.fillWidth: true }

                Label {
                    opacity: filterField.opacity
                    horizontalAlignment: Text.AlignRight
                    text: qsTranslate("Main Window", "Filter:")
                }

                // Shown while it has text or the focus; typing in the list
                // brings it up.
                TextField {
                    id: filterField
                    objectName: "presetsFilter"
                    Layout.preferredWidth: topBar.width / 2
                    opacity: text !== "" || activeFocus ? 1 : 0
                    onTextChanged: presetsPopup.presets.filter = text

                    background: Rectangle {
                        radius: 4
                        border.width: filterField.activeFocus ? 2 : 1
                        border.color: filterField.activeFocus ? Theme.selectionColor : "#DDDDDD"
                    }

                    Keys.onPressed: {
                        switch (event.key) {
                        case Qt.Key_Return:
                        case Qt.Key_Enter:
                        case Qt.Key_Escape:
                        case Qt.Key_Tab:
                        case Qt.Key_Backtab:
                        case Qt.Key_Up:
                        case Qt.Key_Down:
                            list.forceActiveFocus()
                            event.accepted = true
                        }
                    }
                    Keys.onReleased: {
                        if (event.key === Qt.Key_Tab)
                            event.accepted = true
                    }
                }

                Item { Layout.fillWidth: true }

                ToolbarImageButton {
                    objectName: "presetsDelete"
                    enabled: presetsPopup.hasSelection
                    tooltip: qsTranslate("Main Window", "Delete selected preset")
                    imageNormal: "../images/presets-delete-normal.png"
                    imageHover: "../images/presets-delete-hover.png"
                    imagePressed: "../images/presets-delete-pressed.png"
                    imageDisabled: "../images/presets-delete-disabled.png"
                    onClicked: presetsPopup.removePreset(list.currentIndex)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E6"
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                anchors.centerIn: parent
                visible: presetsPopup.presets.list.length === 0
                text: qsTranslate("Main Window", "no presets")
            }

            ListView {
                id: list
                objectName: "presetsList"
                anchors.fill: parent
                anchors.margins: 6
                visible: count > 0
                clip: true
                model: presetsPopup.presets.list
                ScrollBar.vertical: ScrollBar {}

                // A click beside the rows ends a rename without saving.
                MouseArea {
                    z: -1
                    width: list.width
                    height: Math.max(list.height, list.contentHeight)
                    onPressed: {
                        if (list.currentItem)
                            list.currentItem.endRename(false)
                        list.forceActiveFocus()
                    }
                }

                delegate: PresetsSelectorDelegate {
                    objectName: "preset" + index
                    preset: modelData
                    current: ListView.isCurrentItem
                    onPicked: {
                        list.currentIndex = index
                        list.forceActiveFocus()
                    }
                    onLoadRequested: presetsPopup.loadPreset(index)
                    onUpdateRequested: presetsPopup.updatePreset(index)
                    onRemoveRequested: presetsPopup.removePreset(index)
                    onRevealRequested: presetsPopup.revealInBrowser(index)
                    onRenameRequested: presetsPopup.renamePreset(index, name)
                }

                // Text typed in the list goes to the filter.
                Keys.onPressed: {
                    if (event.key === Qt.Key_Escape) {
                        if (filterField.text !== "")
                            filterField.text = ""
                        else
                            presetsPopup.close()
                        event.accepted = true
                        return
                    }
                    var passedOn = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down, Qt.Key_Return, Qt.Key_Enter,
                                    Qt.Key_Delete, Qt.Key_Backspace, Qt.Key_Tab, Qt.Key_Backtab]
                    var code = event.text.length > 0 ? event.text.charCodeAt(0) : 0
                    if (code < 0x20 || code === 0x7F || passedOn.indexOf(event.key) >= 0)
                        return
                    filterField.text += event.text
                    filterField.forceActiveFocus()
                    event.accepted = true
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E6"
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8

            Button {
                objectName: "presetsReset"
                text: qsTranslate("Main Window", "Reset Layout")
                onClicked: {
                    app.presetReset()
                    presetsPopup.close()
                }
            }

            Item { Layout.fillWidth: true }

            Button {
                objectName: "presetsApply"
                highlighted: true
                enabled: presetsPopup.hasSelection
                text: qsTranslate("Main Window", "Apply Preset")
                onClicked: presetsPopup.loadPreset(list.currentIndex)
            }

            Button {
                objectName: "presetsClose"
                text: qsTranslate("Main Window", "Close")
                onClicked: presetsPopup.close()
            }
        }
    }
}
