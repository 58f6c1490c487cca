import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1
import ".."

// Page scale, and centre and crop: a new page size given absolutely or as a
// percentage, with the sizes before and after.
EditorPage {
    id: page

    readonly property bool relative: !!current && current.mode === 1

    Caption {
        text: qsTranslate("Preprocessor", "Mode")
    }
    ComboBox {
        objectName: "mode"
        Layout.fillWidth: true
        Layout.topMargin: -12
        model: [qsTranslate("Preprocessor", "Absolute"), qsTranslate("Preprocessor", "Relative")]
        syncSource: page.current
        syncProperty: "mode"
    }

    LabelNumericField {
        objectName: "scale"
        Layout.fillWidth: true
        visible: page.relative
        title: qsTranslate("Preprocessor", "Scale")
        units: "%"
        scale: 100
        precision: 2
        from: 1
        to: 10000
        syncSource: page.current
        syncProperty: "scale"
    }

    FVLabelNumericField {
        objectName: "width"
        Layout.fillWidth: true
        visible: !page.relative
        title: qsTranslate("Preprocessor", "Width")
        provider: app.createProvider(page.current, "width")
    }

    FVLabelNumericField {
        objectName: "height"
        Layout.fillWidth: true
        visible: !page.relative
        title: qsTranslate("Preprocessor", "Height")
        provider: app.createProvider(page.current, "height")
    }

    SizeRow {
        objectName: "inputSize"
        Layout.fillWidth: true
        current: page.current
        kind: "input"
        title: qsTranslate("Preprocessor", "Input size")
        dimmed: true
    }

    SizeRow {
        objectName: "outputSize"
        Layout.fillWidth: true
        current: page.current
        kind: "output"
        title: qsTranslate("Preprocessor", "Output size")
        dimmed: true
    }
}
