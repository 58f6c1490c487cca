import QtQuick 2.15
import QtQuick.Layouts 1.15
import ".."

// The bleed added around every page.
EditorPage {
    id: page

    FVLabelNumericField {
        objectName: "bleeds"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Bleeds")
        provider: app.createProvider(page.current, "bleeds")
    }
}
