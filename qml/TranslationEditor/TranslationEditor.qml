import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The messages of one interface translation in a grid; a user translation
// is edited, saved, cloned, renamed, merged with another file and deleted
// here. Embedded translations are read-only: editing one offers a clone.
Popup {
    id: editor
    objectName: "translationEditor"

    property var presenter

    // The selected row as the bottom fields show it.
    property var selectedItem: noSelection()
    property bool editingMode: false

    readonly property var currentEntry: presenter.translations[presenter.currentTranslationIndex] || ({})

    x: 0
    y: 0
    width: parent.width
    height: parent.height
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    function noSelection() {
        return { context: "", source: "", comment: "", translation: "", valid: false }
    }

    function showError(title, error) {
        Ui.errorMessage(title, error.message)
    }

    function model2ui() {
        var row = grid.currentIndex
        if (row < 0 || row >= grid.count) {
            selectedItem = noSelection()
            return
        }
        var message = presenter.currentTranslation.get(row)
        selectedItem = {
            context: message.context,
            source: message.source,
            comment: message.comment,
            translation: message.translation,
            valid: message.ok
        }
    }

    function ui2model(forceValid) {
        presenter.updateCurrentTranslationItem(selectedItem.context, selectedItem.source, translationField.text,
                                               commentsField.text, validBox.checked || forceValid)
    }

    function storeChangedTranslation() {
        if (grid.currentIndex >= 0 && translationField.text !== selectedItem.translation)
            ui2model(false)
    }

    // Ctrl+Return stores the message as valid, Escape brings the stored one back.
    function fieldKeyPressed(event) {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && event.modifiers === Qt.ControlModifier) {
            event.accepted = true
            ui2model(true)
            grid.forceActiveFocus()
        } else if (event.key === Qt.Key_Escape) {
            event.accepted = true
            model2ui()
            grid.forceActiveFocus()
        }
    }

    function edit() {
        if (currentEntry.user)
            editingMode = true
        else
            editEmbeddedPrompt.open()
    }

    function save() {
        // A change still in the field is stored as it loses the focus.
        grid.forceActiveFocus()
        try {
            presenter.saveEditing()
        } catch (error) {
            showError(qsTranslate("Translation Editor", "Error saving translation"), error)
        }
        editingMode = false
    }

    function cancelEditing() {
        grid.forceActiveFocus()
        presenter.cancelEditing()
        editingMode = false
    }

    function deleteTranslation() {
        Ui.yesNoMessage(qsTranslate("Translation Editor", "Deleting translation \"%1\"").arg(currentEntry.name),
                        qsTranslate("Translation Editor", "Are you sure you want to delete the translation? This cannot be undone!"),
                        function() {
                            try {
                                presenter.deleteTranslation()
                            } catch (error) {
                                showError(qsTranslate("Translation Editor", "Error deleting translation"), error)
                            }
                        })
    }

    function merge() {
        var path = Ui.openFileDialog(qsTranslate("Translation Editor", "Load Translation File"), "", [[qsTranslate("Translation Editor", "Translalation Files"), "ts"]])
        if (path === "")
            return
        try {
            presenter.mergeTranslation(path)
        } catch (error) {
            showError(qsTranslate("Translation Editor", "Error merging translation"), error)
            return
        }
        editingMode = true
        model2ui()
    }

    function reveal() {
        try {
            Ui.revealFile(presenter.translationPath())
        } catch (error) {
            showError(qsTranslate("Translation Editor", "Error revealing translation"), error)
        }
    }

    function fileManagerName() {
        if (Qt.platform.os === "osx")
            return "Finder"
        if (Qt.platform.os === "windows")
            return "Explorer"
        return qsTranslate("Translation Editor", "File Manager")
    }

    function openTranslationMenu(point) {
        if (!currentEntry.user)
            return
        Ui.popupMenu([
            { text: qsTranslate("Translation Editor", "Clone..."), onTriggered: function() { renameOrClonePrompt.openFor(true) } },
            { text: qsTranslate("Translation Editor", "Rename..."), onTriggered: function() { renameOrClonePrompt.openFor(false) } },
            { text: qsTranslate("Translation Editor", "Delete"), afterClose: true, onTriggered: deleteTranslation },
            { separator: true },
            { text: qsTranslate("Translation Editor", "Merge..."), afterClose: true, onTriggered: merge },
            { separator: true },
            { text: qsTranslate("Translation Editor", "Reveal in %1").arg(fileManagerName()), afterClose: true, onTriggered: reveal }
        ], point)
    }

    Component.onCompleted: model2ui()

    Connections {
        target: editor.presenter
        function onCurrentTranslationUpdated() { editor.model2ui() }
        function onCurrentTranslationIndexChanged() { editor.model2ui() }
    }

    background: Rectangle {
        color: "white"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: "#ddd"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 8

                Label {
                    text: qsTranslate("Translation Editor", "Translation")
                }

                ComboBox {
                    objectName: "translationCombo"
                    Layout.preferredWidth: 200
                    enabled: !editor.editingMode
                    model: editor.presenter.translations.map(function(entry) { return entry.title })
                    syncSource: editor.presenter
                    syncProperty: "currentTranslationIndex"
                    onRightClicked: editor.openTranslationMenu(point)
                }

                ToolbarTextButton {
                    objectName: "translationEdit"
                    visible: !editor.editingMode
                    text: qsTranslate("Translation Editor", "Edit")
                    onClicked: editor.edit()
                }

                ToolbarTextButton {
                    objectName: "translationSave"
                    visible: editor.editingMode
                    text: qsTranslate("Translation Editor", "Save")
                    onClicked: editor.save()
                }

                ToolbarTextButton {
                    objectName: "translationCancel"
                    visible: editor.editingMode
                    text: qsTranslate("Translation Editor", "Cancel")
                    onClicked: editor.cancelEditing()
                }

                ToolbarButton {}

                Label {
                    text: qsTranslate("Translation Editor", "Filter")
                }

                TextField {
                    id: filterField
                    objectName: "translationFilter"
                    Layout.preferredWidth: 200
                    Component.onCompleted: text = editor.presenter.filter
                    onTextChanged: editor.presenter.filter = text
                    onAccepted: grid.forceActiveFocus()
                }

                ClassicCheckBox {
                    id: hideTranslated
                    objectName: "translationHideTranslated"
                    syncSource: editor.presenter
                    syncProperty: "hideTranslated"
                }

                Label {
                    text: qsTranslate("Translation Editor", "Hide translated")

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            hideTranslated.toggle()
                            hideTranslated.toggled()
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                ToolbarButton {
                    objectName: "translationHelp"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 32
                    image: "help"
                    title: qsTranslate("Translation Editor", "Help")
                    onClicked: Qt.openUrlExternally(app.websiteUrl("/folvane/tutorials/advanced/translation/"))
                }

                ToolbarTextButton {
                    objectName: "translationClose"
                    enabled: !editor.editingMode
                    text: qsTranslate("Translation Editor", "Close")
                    onClicked: editor.close()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E5"
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: 30
            spacing: 8

            Header {
                Layout.preferredWidth: 75
                Layout.fillHeight: true
                center: true
                text: qsTranslate("Translation Editor", "Valid")
            }
            Header {
                Layout.preferredWidth: 150
                Layout.fillHeight: true
                text: qsTranslate("Translation Editor", "Context")
            }
            Header {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                text: qsTranslate("Translation Editor", "Source")
            }
            Header {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                text: qsTranslate("Translation Editor", "Translation")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E5"
        }

        ListView {
            id: grid
            objectName: "translationGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            model: editor.presenter.currentTranslation
            delegate: Delegate {}
            ScrollBar.vertical: ScrollBar {}

            onCurrentIndexChanged: editor.model2ui()
            onCountChanged: editor.model2ui()

            Keys.onTabPressed: translationField.forceActiveFocus()
            Keys.onBacktabPressed: validBox.forceActiveFocus()
            Keys.onReturnPressed: if (editor.editingMode) translationField.forceActiveFocus()
            Keys.onEnterPressed: if (editor.editingMode) translationField.forceActiveFocus()
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E1E2E5"
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: bottomFields.implicitHeight + 32
            color: "#F2F2F2"

            ColumnLayout {
                id: bottomFields
                anchors.fill: parent
                anchors.margins: 16
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    BottomField {
                        objectName: "translationSourceField"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        title: qsTranslate("Translation Editor", "Source")
                        readOnly: true
                        text: editor.selectedItem.source
                    }

                    BottomField {
                        id: commentsField
                        objectName: "translationCommentsField"
                        Layout.preferredWidth: 200
                        Layout.alignment: Qt.AlignTop
                        visible: text !== ""
                        title: qsTranslate("Translation Editor", "Comments")
                        readOnly: true
                        text: editor.selectedItem.comment
                    }
                }

                BottomField {
                    id: translationField
                    objectName: "translationTextField"
                    Layout.fillWidth: true
                    enabled: editor.editingMode
                    title: qsTranslate("Translation Editor", "Translation")
                    text: editor.selectedItem.translation
                    tabTarget: validBox
                    backtabTarget: grid

                    onAreaFocusChanged: editor.storeChangedTranslation()
                    onKeyPressed: editor.fieldKeyPressed(event)
                }

                CheckBox {
                    id: validBox
                    objectName: "translationValid"
                    enabled: editor.editingMode
                    text: qsTranslate("Translation Editor", "This translation is valid")
                    checked: editor.selectedItem.valid

                    onToggled: {
                        if (checked !== editor.selectedItem.valid)
                            editor.ui2model(false)
                    }
                    Keys.onPressed: editor.fieldKeyPressed(event)
                    KeyNavigation.tab: grid
                    KeyNavigation.backtab: translationField
                }
            }
        }
    }

    EditEmbeddedPopup {
        id: editEmbeddedPrompt
        name: editor.currentEntry.name || ""
        accept: function(newName) {
            editor.presenter.clone(editor.currentEntry.name, newName)
            Qt.callLater(editor.edit)
        }
        onClosed: grid.forceActiveFocus()
    }

    RenameOrClonePopup {
        id: renameOrClonePrompt
        name: editor.currentEntry.name || ""
        accept: function(newName) {
            if (cloning)
                editor.presenter.clone(editor.currentEntry.name, newName)
            else
                editor.presenter.rename(editor.currentEntry.name, newName)
        }
        onClosed: grid.forceActiveFocus()

        function openFor(clone) {
            cloning = clone
            open()
        }
    }
}
