import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

// The pages of each group in a new order, typed as rules or laid out in the
// shuffle editor.
EditorPage {
    id: page

    function openShuffleEditor() {
        var item = current
        var job = app.document.model
        var presenter = app.makePreprocessorShuffleEditorPresenter(job.columns, job.rows, item.groupSize, item.rules,
                                                                   item.pageCount)
        presenter.rulesChanged.connect(function(rules) { item.rules = rules })
        mainWindow.popups().show("ShuffleEditor/ShuffleEditor.qml", { presenter: presenter })
    }

    ProviderCountField {
        objectName: "groupSize"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Group size")
        units: page.current && page.current.groupSize < 2 ? qsTranslate("Preprocessor", "page", "Shuffle")
                                                          : qsTranslate("Preprocessor", "pages", "Shuffle")
        source: page.current
        key: "groupSize"
    }

    Caption {
        text: qsTranslate("Preprocessor", "Shuffle rules")
    }
    Controls.ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        Layout.topMargin: -12

        TextArea {
            objectName: "rules"
            wrapMode: TextEdit.Wrap
            font.family: "Arial"
            font.pixelSize: 12
            color: "#17181A"
            placeholderText: qsTranslate("Preprocessor", "Example: 4* 3* 1 2")
            syncSource: page.current
            syncProperty: "rules"
        }
    }
    NoteLabel {
        Layout.topMargin: -8
        text: qsTranslate("Preprocessor", "Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2")
    }

    Button {
        objectName: "shuffleEditorButton"
        text: qsTranslate("Preprocessor", "Shuffle editor")
        enabled: !!page.current && page.current.enabled
        onClicked: page.openShuffleEditor()
    }
}
