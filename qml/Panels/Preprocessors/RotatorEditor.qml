import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI.Composite 2.1

// Which pages turn, and by how many quarter turns.
EditorPage {
    id: page

    LabelComboBox {
        objectName: "target"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Rotate pages")
        model: [qsTranslate("Preprocessor", "All"), qsTranslate("Preprocessor", "Vertical"),
                qsTranslate("Preprocessor", "Horizontal")]
        syncSource: page.current
        syncProperty: "target"
    }

    LabelComboBox {
        objectName: "angle"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Rotation angle")
        model: ["0°", "90°", "180°", "270°"]
        syncSource: page.current
        syncProperty: "angle"
    }
}
