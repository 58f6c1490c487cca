import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The pages placed one after the other in a grid.
ColumnLayout {
    spacing: 16

    LayoutGridRows {
        Layout.fillWidth: true
        automaticGridText: qsTranslate("N-Up Layout", "Automatic grid")
        columnsTitle: qsTranslate("N-Up Layout", "Columns")
        rowsTitle: qsTranslate("N-Up Layout", "Rows")
    }

    FlipRulesField {
        Layout.fillWidth: true
        title: qsTranslate("N-Up Layout", "Flipping rules")
        key: "flipRules"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("N-Up Layout", "Rotate pages 90°")
        syncSource: app.document.model
        syncProperty: "rotate90"
    }

    GapsBlock {
        Layout.fillWidth: true
    }

    MultipleCopiesBlock {
        Layout.fillWidth: true
    }
}
