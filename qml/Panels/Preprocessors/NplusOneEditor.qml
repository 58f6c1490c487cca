import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1

// One page set beside every other page, as their front or their back.
EditorPage {
    id: page

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Caption {
            text: qsTranslate("Preprocessor", "Use page")
        }
        NumericField {
            objectName: "page"
            Layout.preferredWidth: 96
            from: -10000000
            to: 10000000
            precision: 0
            step: 1
            syncSource: page.current
            syncProperty: "page"
        }
    }

    LabelComboBox {
        objectName: "back"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "For other pages")
        model: [qsTranslate("Preprocessor", "Fronts"), qsTranslate("Preprocessor", "Backs")]
        Binding on currentIndex {
            value: page.current && page.current.back ? 1 : 0
            restoreMode: Binding.RestoreNone
        }
        onActivated: page.current.back = index === 1
    }

    Hint {
        text: qsTranslate("Preprocessor", "Pages are numbered from 1, use negative page numbers to count from the end. Do not use 0.")
    }
}
