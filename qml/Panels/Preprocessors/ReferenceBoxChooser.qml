import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The page box an editor's figures refer to, bound to the item's `referenceBox`.
ColumnLayout {
    property var current: null

    Layout.fillWidth: true
    spacing: 4

    Caption {
        text: qsTranslate("Preprocessor", "Reference Box")
    }

    ComboBox {
        objectName: "referenceBox"
        Layout.preferredWidth: Math.max(100, choicesWidth)
        model: [qsTranslate("Preprocessor", "Media"), qsTranslate("Preprocessor", "Crop"),
                qsTranslate("Preprocessor", "Bleed"), qsTranslate("Preprocessor", "Trim"),
                qsTranslate("Preprocessor", "Art")]
        syncSource: current
        syncProperty: "referenceBox"
    }
}
