import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1

// The sheet tab: the output sheet's size, where the imposed content sits on
// it, duplex output and the order of the sheets.
ScrollingPanel {
    id: sheetPanel
    objectName: "sheetPanel"

    readonly property var job: app.document.model
    readonly property var sheetSizes: app.createProviderSheetSizeIndex(job)

    function provider(key) {
        return app.createProvider(job, key)
    }

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Sheet Panel", "Sheet")
    }

    LabelComboBox {
        objectName: "sheetSize"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Size")
        // "Custom" first, then the presets' names.
        model: sheetPanel.sheetSizes.sheetSizes()
        syncSource: sheetPanel.sheetSizes
        syncProperty: "value"
    }

    Button {
        objectName: "switchOrientation"
        Layout.topMargin: -8
        text: qsTranslate("Sheet Panel", "Switch orientation")
        onClicked: app.sheetSwitchOrientation(sheetPanel.job)
    }

    FVLabelNumericField {
        objectName: "sheetWidth"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Width")
        provider: sheetPanel.provider("sheetWidth")
    }

    FVLabelNumericField {
        objectName: "sheetHeight"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Height")
        provider: sheetPanel.provider("sheetHeight")
    }

    LabelComboBox {
        Layout.fillWidth: true
        Layout.topMargin: 16
        title: qsTranslate("Sheet Panel", "Horizontal content alignment")
        model: [qsTranslate("Sheet Panel", "Left"), qsTranslate("Sheet Panel", "Center"),
                qsTranslate("Sheet Panel", "Right"), qsTranslate("Sheet Panel", "Minimal sheet")]
        syncSource: sheetPanel.job
        syncProperty: "contentAlignmentH"
    }

    LabelComboBox {
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Vertical content alignment")
        model: [qsTranslate("Sheet Panel", "Top"), qsTranslate("Sheet Panel", "Center"),
                qsTranslate("Sheet Panel", "Bottom"), qsTranslate("Sheet Panel", "Minimal sheet")]
        syncSource: sheetPanel.job
        syncProperty: "contentAlignmentV"
    }

    LabelComboBox {
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Content rotation")
        model: [qsTranslate("Sheet Panel", "0°"), qsTranslate("Sheet Panel", "90° CW"),
                qsTranslate("Sheet Panel", "180°"), qsTranslate("Sheet Panel", "90° CCW")]
        syncSource: sheetPanel.job
        syncProperty: "contentRotation"
    }

    FVLabelNumericField {
        objectName: "marginLeft"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Left margin")
        provider: sheetPanel.provider("contentMarginLeft")
    }

    FVLabelNumericField {
        objectName: "marginTop"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Top margin")
        provider: sheetPanel.provider("contentMarginTop")
    }

    FVLabelNumericField {
        objectName: "marginRight"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Right margin")
        provider: sheetPanel.provider("contentMarginRight")
    }

    FVLabelNumericField {
        objectName: "marginBottom"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Bottom margin")
        provider: sheetPanel.provider("contentMarginBottom")
    }

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Sheet Panel", "Output Parameters")
    }

    CheckBox {
        objectName: "duplexPrinting"
        Layout.fillWidth: true
        text: qsTranslate("Sheet Panel", "Enable duplex printing")
        syncSource: sheetPanel.job
        syncProperty: "enableDuplexPrinter"
    }

    CheckBox {
        objectName: "flipBackside"
        Layout.fillWidth: true
        text: qsTranslate("Sheet Panel", "Flip backside")
        syncSource: sheetPanel.job
        syncProperty: "flipBackside"
        enabled: sheetPanel.job.enableDuplexPrinter
    }

    FVLabelNumericField {
        objectName: "backsideOffsetH"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Backside offset (H)")
        provider: sheetPanel.provider("backsideOffsetHorizontal")
        enabled: sheetPanel.job.enableDuplexPrinter
    }

    FVLabelNumericField {
        objectName: "backsideOffsetV"
        Layout.fillWidth: true
        title: qsTranslate("Sheet Panel", "Backside offset (V)")
        provider: sheetPanel.provider("backsideOffsetVertical")
        enabled: sheetPanel.job.enableDuplexPrinter
    }

    LabelComboBox {
        objectName: "sheetsOrder"
        Layout.fillWidth: true
        Layout.topMargin: 16
        title: qsTranslate("Sheet Panel", "Sheets order")
        model: [qsTranslate("Sheet Panel", "Default"), qsTranslate("Sheet Panel", "Reversed"),
                qsTranslate("Sheet Panel", "Fronts first"), qsTranslate("Sheet Panel", "Fronts first, backs reversed")]
        syncSource: sheetPanel.job
        syncProperty: "sheetsOrder"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Sheet Panel", "Add trim box around pages")
        syncSource: sheetPanel.job
        syncProperty: "trimBoxAroundPages"
    }

    Item {
        Layout.preferredHeight: 16
    }
}
