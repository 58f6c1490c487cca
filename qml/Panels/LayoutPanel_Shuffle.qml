import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The pages of each group put on the sheet in the order the rules give.
ColumnLayout {
    id: panel

    readonly property var job: app.document.model

    spacing: 16

    Label {
        Layout.fillWidth: true
        text: qsTranslate("Shuffle Layout", "Shuffle layout is deprecated and will be removed in the future updates. Consider using Shuffle preprocessor instead, as you get more options this way.")
        bold: true
        color: "#800"
        wrapMode: Text.WordWrap
    }

    LayoutGridRows {
        Layout.fillWidth: true
        automaticGridText: qsTranslate("Shuffle Layout", "Automatic grid")
        columnsTitle: qsTranslate("Shuffle Layout", "Columns")
        rowsTitle: qsTranslate("Shuffle Layout", "Rows")
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Shuffle Layout", "Rotate pages 90°")
        syncSource: panel.job
        syncProperty: "rotate90"
    }

    ProviderCountField {
        objectName: "groupSize"
        Layout.fillWidth: true
        title: qsTranslate("Shuffle Layout", "Group size")
        key: "shuffleGroupSize"
        units: value < 2 ? qsTranslate("Shuffle Layout", "page") : qsTranslate("Shuffle Layout", "pages")
    }

    Label {
        text: qsTranslate("Shuffle Layout", "Shuffle rules")
    }

    Controls.ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 52

        TextArea {
            objectName: "shuffleRules"
            wrapMode: TextEdit.Wrap
            placeholderText: qsTranslate("Shuffle Layout", "Example: 4* 3* 1 2")
            font.family: "Arial"
            color: "#17181A"
            syncSource: panel.job
            syncProperty: "shuffleRules"
        }
    }

    NoteLabel {
        Layout.topMargin: -8
        text: qsTranslate("Shuffle Layout", "Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2")
    }

    Button {
        objectName: "shuffleEditorButton"
        text: qsTranslate("Shuffle Layout", "Shuffle editor")
        onClicked: mainWindow.popups().show("ShuffleEditor/ShuffleEditor.qml",
                                            { presenter: app.makeShuffleEditorPresenter(panel.job) })
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Shuffle Layout", "Keep fronts and backs together")
        syncSource: panel.job
        syncProperty: "shuffleKeepFrontAndBacksTogetherInDuplexShuffle"
    }

    NoteLabel {
        Layout.topMargin: -8
        text: qsTranslate("Shuffle Layout", "This puts even pages at the back of the odd ones in duplex mode. Does nothing in non-duplex mode.")
    }

    GapsBlock {
        Layout.fillWidth: true
    }

    MultipleCopiesBlock {
        Layout.fillWidth: true
    }
}
