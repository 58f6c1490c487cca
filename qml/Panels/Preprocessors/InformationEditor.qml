import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// What the preprocessing found in the source at this step: the page count
// and the sizes of the first page's boxes.
EditorPage {
    id: page

    RowLayout {
        Layout.fillWidth: true

        Caption {
            text: qsTranslate("Preprocessor", "Pages")
        }
        Label {
            objectName: "pages"
            color: "#17181A"
            text: page.current ? page.current.pages : ""
        }
    }

    SizeRow {
        objectName: "trimSize"
        Layout.fillWidth: true
        current: page.current
        kind: "trim"
        title: qsTranslate("Preprocessor", "Trim box size")
    }
    SizeRow {
        objectName: "bleedSize"
        Layout.fillWidth: true
        current: page.current
        kind: "bleed"
        title: qsTranslate("Preprocessor", "Bleed box size")
    }
    SizeRow {
        objectName: "cropSize"
        Layout.fillWidth: true
        current: page.current
        kind: "crop"
        title: qsTranslate("Preprocessor", "Crop box size")
    }
}
