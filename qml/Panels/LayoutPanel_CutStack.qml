import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1

// The pages stacked so that the cut stacks come out in order.
ColumnLayout {
    id: panel

    readonly property var job: app.document.model

    spacing: 16

    LayoutGridRows {
        Layout.fillWidth: true
        automaticGridText: qsTranslate("Cut Stack Layout", "Automatic grid")
        columnsTitle: qsTranslate("Cut Stack Layout", "Columns")
        rowsTitle: qsTranslate("Cut Stack Layout", "Rows")
    }

    LabelComboBox {
        objectName: "pagesFlow"
        Layout.fillWidth: true
        title: qsTranslate("Cut Stack Layout", "Pages flow")
        model: [qsTranslate("Cut Stack Layout", "Deep, Right, Down"), qsTranslate("Cut Stack Layout", "Deep, Down, Right"),
                qsTranslate("Cut Stack Layout", "Right, Deep, Down"), qsTranslate("Cut Stack Layout", "Right, Down, Deep"),
                qsTranslate("Cut Stack Layout", "Down, Deep, Right"), qsTranslate("Cut Stack Layout", "Down, Right, Deep")]
        syncSource: panel.job
        syncProperty: "cutStackPagesOrder"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Cut Stack Layout", "Right to left")
        syncSource: panel.job
        syncProperty: "cutStackRightToLeft"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Cut Stack Layout", "Down to up")
        syncSource: panel.job
        syncProperty: "cutStackDownToUp"
    }

    FlipRulesField {
        Layout.fillWidth: true
        title: qsTranslate("Cut Stack Layout", "Flipping rules")
        key: "flipRules"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Cut Stack Layout", "Rotate pages 90°")
        syncSource: panel.job
        syncProperty: "rotate90"
    }

    GapsBlock {
        Layout.fillWidth: true
    }

    MultipleCopiesBlock {
        Layout.fillWidth: true
    }
}
