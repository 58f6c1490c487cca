import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// Which pages turn, and by how many quarter turns.
EditorPage {
    id: page

    component ChoiceRow: RowLayout {
        property alias title: caption.text
        property alias choices: choice.model
        property alias choice: choice

        Layout.fillWidth: true
        spacing: 4

        Caption {
            id: caption
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        ComboBox {
            id: choice
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }

    ChoiceRow {
        title: qsTranslate("Preprocessor", "Rotate pages")
        choices: [qsTranslate("Preprocessor", "All"), qsTranslate("Preprocessor", "Vertical"),
                  qsTranslate("Preprocessor", "Horizontal")]
        choice.objectName: "target"
        choice.syncSource: page.current
        choice.syncProperty: "target"
    }

    ChoiceRow {
        title: qsTranslate("Preprocessor", "Rotation angle")
        choices: ["0°", "90°", "180°", "270°"]
        choice.objectName: "angle"
        choice.syncSource: page.current
        choice.syncProperty: "angle"
    }
}
