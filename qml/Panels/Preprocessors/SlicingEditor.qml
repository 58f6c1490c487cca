import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1
import ".."

// Pages cut into a grid of cells, each cell a page of its own.
EditorPage {
    id: page

    component Section: Label {
        bold: true
    }

    component CountField: LabelNumericField {
        property var provider: null

        Layout.fillWidth: true
        syncSource: provider
        syncProperty: "value"
        from: provider ? provider.minBound : 0
        to: provider ? provider.maxBound : 1
        precision: 0
        step: 1
    }

    ReferenceBoxChooser {
        current: page.current
    }

    Section {
        text: qsTranslate("Preprocessors", "Slicing Grid")
    }
    CountField {
        objectName: "cols"
        title: qsTranslate("Preprocessor", "Columns")
        provider: app.createProvider(page.current, "cols")
    }
    CountField {
        objectName: "rows"
        title: qsTranslate("Preprocessor", "Rows")
        provider: app.createProvider(page.current, "rows")
    }

    Section {
        text: qsTranslate("Preprocessors", "Cell Size")
    }
    FVLabelNumericField {
        objectName: "pageWidth"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Width")
        provider: app.createProvider(page.current, "pageWidth")
    }
    FVLabelNumericField {
        objectName: "pageHeight"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Height")
        provider: app.createProvider(page.current, "pageHeight")
    }

    Section {
        text: qsTranslate("Preprocessors", "Initial Offset")
    }
    FVLabelNumericField {
        objectName: "startx"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "X", "Slicing offset")
        provider: app.createProvider(page.current, "startx")
    }
    FVLabelNumericField {
        objectName: "starty"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Y", "Slicing offset")
        provider: app.createProvider(page.current, "starty")
    }

    Section {
        text: qsTranslate("Preprocessors", "Gaps")
    }
    FVLabelNumericField {
        objectName: "gapx"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "X", "Slicing gap")
        provider: app.createProvider(page.current, "gapx")
    }
    FVLabelNumericField {
        objectName: "gapy"
        Layout.fillWidth: true
        title: qsTranslate("Preprocessor", "Y", "Slicing gap")
        provider: app.createProvider(page.current, "gapy")
    }
}
