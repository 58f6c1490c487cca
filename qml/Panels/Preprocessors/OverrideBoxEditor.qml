import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

// A page box set from another one, with offsets from its sides.
EditorPage {
    id: page

    readonly property bool same: !!current && current.same

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        Caption {
            text: qsTranslate("Preprocessor", "Box")
        }
        ComboBox {
            objectName: "targetBox"
            Layout.preferredWidth: Math.max(100, choicesWidth)
            model: [qsTranslate("Preprocessor", "Trim"), qsTranslate("Preprocessor", "Bleed")]
            syncSource: page.current
            syncProperty: "targetBox"
        }
    }

    ReferenceBoxChooser {
        current: page.current
    }

    CheckBox {
        objectName: "inside"
        Layout.fillWidth: true
        text: qsTranslate("Preprocessor", "Offset inside the reference box")
        syncSource: page.current
        syncProperty: "inside"
    }

    CheckBox {
        objectName: "same"
        Layout.fillWidth: true
        text: qsTranslate("Preprocessor", "Use same offset for all sides")
        syncSource: page.current
        syncProperty: "same"
    }

    FVLabelNumericField {
        objectName: "left"
        Layout.fillWidth: true
        title: page.same ? qsTranslate("Preprocessor", "Offset") : qsTranslate("Preprocessor", "Left")
        provider: app.createProvider(page.current, "left")
    }

    FVLabelNumericField {
        objectName: "bottom"
        Layout.fillWidth: true
        visible: !page.same
        title: qsTranslate("Preprocessor", "Bottom")
        provider: app.createProvider(page.current, "bottom")
    }

    FVLabelNumericField {
        objectName: "right"
        Layout.fillWidth: true
        visible: !page.same
        title: qsTranslate("Preprocessor", "Right")
        provider: app.createProvider(page.current, "right")
    }

    FVLabelNumericField {
        objectName: "top"
        Layout.fillWidth: true
        visible: !page.same
        title: qsTranslate("Preprocessor", "Top")
        provider: app.createProvider(page.current, "top")
    }
}
