import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1

// Folded sheets: the booklet's kind and mode, its signatures, how they are
// folded, and the creep of the pages in the fold.
ColumnLayout {
    id: panel

    readonly property var job: app.document.model

    spacing: 16

    LabelComboBox {
        Layout.fillWidth: true
        title: qsTranslate("Booklet Layout", "Booklet type")
        model: [qsTranslate("Booklet Layout", "2-up"), qsTranslate("Booklet Layout", "4-up"),
                qsTranslate("Booklet Layout", "8-up"), qsTranslate("Booklet Layout", "16-up"),
                qsTranslate("Booklet Layout", "32-up")]
        syncSource: panel.job
        syncProperty: "bookletType"
    }

    LabelComboBox {
        Layout.fillWidth: true
        title: qsTranslate("Booklet Layout", "Mode")
        model: [qsTranslate("Booklet Layout", "Sheetwise"), qsTranslate("Booklet Layout", "Work & Turn"),
                qsTranslate("Booklet Layout", "Work & Tumble")]
        syncSource: panel.job
        syncProperty: "bookletMode"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Booklet Layout", "Right to left")
        syncSource: panel.job
        syncProperty: "bookletRightToLeft"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Booklet Layout", "Move fillers to the middle")
        syncSource: panel.job
        syncProperty: "bookletFillersOnTheStitch"
    }

    GapsBlock {
        Layout.fillWidth: true
    }

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Booklet Layout", "Signatures")
    }

    CheckBox {
        objectName: "signaturesEnable"
        Layout.fillWidth: true
        text: qsTranslate("Booklet Layout", "Enable")
        syncSource: panel.job
        syncProperty: "bookletPerfectBound"
    }

    ProviderCountField {
        objectName: "signatureSize"
        Layout.fillWidth: true
        title: qsTranslate("Booklet Layout", "Signature size")
        key: "bookletSheetsInGroup"
        units: value < 2 ? qsTranslate("Booklet Layout", "sheet") : qsTranslate("Booklet Layout", "sheets")
        enabled: panel.job.bookletPerfectBound
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Booklet Layout", "Add extra pages")
        syncSource: panel.job
        syncProperty: "bookletAddExtraPages"
        enabled: panel.job.bookletPerfectBound
    }

    NoteLabel {
        visible: panel.job.bookletPerfectBound
        text: qsTranslate("Booklet Layout", "Collating marks moved to the Marks panel")
    }

    SectionTitle {
        objectName: "foldingTitle"
        text: qsTranslate("Booklet Layout", "Folding")
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Booklet Layout", "Fold signature in parts")
        syncSource: panel.job
        syncProperty: "bookletManualFolding"
    }

    ProviderCountField {
        objectName: "partSize"
        Layout.fillWidth: true
        title: qsTranslate("Booklet Layout", "Part size")
        key: "bookletSheetsPerFold"
        providerRange: false
        units: value < 2 ? qsTranslate("Booklet Layout", "sheet") : qsTranslate("Booklet Layout", "sheets")
        enabled: panel.job.bookletManualFolding
    }

    SectionTitle {
        text: qsTranslate("Booklet Layout", "Page Creep")
    }

    CheckBox {
        objectName: "creepEnable"
        Layout.fillWidth: true
        text: qsTranslate("Booklet Layout", "Enable")
        syncSource: panel.job
        syncProperty: "bookletCreep"
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        enabled: panel.job.bookletCreep

        Label {
            text: qsTranslate("Booklet Layout", "Mode")
        }

        ComboBox {
            objectName: "creepMode"
            Layout.fillWidth: true
            model: [qsTranslate("Booklet Layout", "Scale (move inner edge)"),
                    qsTranslate("Booklet Layout", "Scale (move outer edge)"),
                    qsTranslate("Booklet Layout", "Shift (move both edges)")]
            syncSource: panel.job
            syncProperty: "bookletCreepMode"
        }
    }

    FVLabelNumericField {
        objectName: "shiftOuterPages"
        Layout.fillWidth: true
        title: qsTranslate("Booklet Layout", "Shift outer pages")
        provider: app.createProvider(panel.job, "bookletShiftOutsidePages")
        enabled: panel.job.bookletCreep
    }

    FVLabelNumericField {
        objectName: "shiftInnerPages"
        Layout.fillWidth: true
        title: qsTranslate("Booklet Layout", "Shift inner pages")
        provider: app.createProvider(panel.job, "bookletShiftInsidePages")
        enabled: panel.job.bookletCreep
    }

    Button {
        objectName: "creepCalculatorButton"
        text: qsTranslate("Booklet Layout", "Calculator")
        enabled: panel.job.bookletCreep
        onClicked: mainWindow.popups().show("Panels/CreepCalculatorPopup.qml", {})
    }

    MultipleCopiesBlock {
        Layout.fillWidth: true
    }
}
