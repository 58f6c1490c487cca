import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// Every page repeated over the grid, or a given number of times.
ColumnLayout {
    id: panel

    readonly property var job: app.document.model

    spacing: 16

    LayoutGridRows {
        Layout.fillWidth: true
        automaticGridText: qsTranslate("Step and Repeat Layout", "Automatic grid")
        columnsTitle: qsTranslate("Step and Repeat Layout", "Columns")
        rowsTitle: qsTranslate("Step and Repeat Layout", "Rows")
    }

    CheckBox {
        objectName: "copiesOverride"
        Layout.fillWidth: true
        text: qsTranslate("Step and Repeat Layout", "Override number of copies")
        syncSource: panel.job
        syncProperty: "stepAndRepeatCopiesOverride"
    }

    ProviderCountField {
        id: copies
        objectName: "numberOfCopies"
        Layout.fillWidth: true
        title: qsTranslate("Step and Repeat Layout", "Number of copies")
        key: "stepAndRepeatCopies"
        units: value < 2 ? qsTranslate("Step and Repeat Layout", "copy")
                         : qsTranslate("Step and Repeat Layout", "copies")
        enabled: panel.job.stepAndRepeatCopiesOverride
    }

    FlipRulesField {
        Layout.fillWidth: true
        title: qsTranslate("Step and Repeat Layout", "Flipping rules")
        key: "flipRules"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Step and Repeat Layout", "Rotate pages 90°")
        syncSource: panel.job
        syncProperty: "rotate90"
    }

    NoteLabel {
        objectName: "duplexHint"
        visible: panel.job.stepAndRepeatCopiesOverride && !panel.job.enableDuplexPrinter
        text: qsTranslate("Step and Repeat Layout", "Enable duplex printing to separate fronts and backs")
        font.pixelSize: 9
        lineHeight: 11
        lineHeightMode: Text.FixedHeight
    }

    GapsBlock {
        Layout.fillWidth: true
    }

    MultipleCopiesBlock {
        Layout.fillWidth: true
    }
}
