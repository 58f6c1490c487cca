import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1

// Copies of each page, as many as the rules give.
EditorPage {
    id: page

    Caption {
        text: qsTranslate("Preprocessor", "Rules")
    }
    TextField {
        objectName: "rules"
        Layout.fillWidth: true
        Layout.topMargin: -12
        syncSource: page.current
        syncProperty: "rules"
    }

    Caption {
        text: qsTranslate("Preprocessor", "Apply rules")
    }
    ComboBox {
        objectName: "mode"
        Layout.fillWidth: true
        Layout.topMargin: -12
        model: [qsTranslate("Preprocessor", "For all pages"), qsTranslate("Preprocessor", "Once, drop the rest"),
                qsTranslate("Preprocessor", "Once, copy the rest")]
        syncSource: page.current
        syncProperty: "mode"
    }

    LabelNumericField {
        objectName: "groupSize"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Group size")
        from: 1
        to: 10000
        precision: 0
        step: 1
        syncSource: page.current
        syncProperty: "groupSize"
    }

    Hint {
        text: qsTranslate("Preprocessor", "Set 'Rules' to '10 20 30' to have 10 copies of the first page, 20 copies of the second and 30 copies of third.")
    }
}
