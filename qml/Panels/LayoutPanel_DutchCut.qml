import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import LumbrixUI.Composite 2.1

// The main grid with an extra block of turned pages in the room left over.
ColumnLayout {
    id: panel

    readonly property var job: app.document.model

    spacing: 16

    LayoutGridRows {
        Layout.fillWidth: true
        automaticGridText: qsTranslate("Dutch Cut Layout", "Automatic grid")
        columnsTitle: qsTranslate("Dutch Cut Layout", "Columns")
        rowsTitle: qsTranslate("Dutch Cut Layout", "Rows")
    }

    ProviderCountField {
        objectName: "extraColumns"
        Layout.fillWidth: true
        title: qsTranslate("Dutch Cut Layout", "Extra columns")
        key: "dutchCutExtraColumns"
        enabled: !panel.job.automaticGrid
    }

    ProviderCountField {
        objectName: "extraRows"
        Layout.fillWidth: true
        title: qsTranslate("Dutch Cut Layout", "Extra rows")
        key: "dutchCutExtraRows"
        enabled: !panel.job.automaticGrid
    }

    ProviderCountField {
        objectName: "pageCopies"
        Layout.fillWidth: true
        title: qsTranslate("Dutch Cut Layout", "Page copies")
        key: "dutchCutPageCopies"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Dutch Cut Layout", "Cut stack mode")
        syncSource: panel.job
        syncProperty: "dutchCutCutStack"
    }

    LabelComboBox {
        Layout.fillWidth: true
        title: qsTranslate("Dutch Cut Layout", "Align extra block")
        model: [qsTranslate("Dutch Cut Layout", "Near"), qsTranslate("Dutch Cut Layout", "Far"),
                qsTranslate("Dutch Cut Layout", "Align Last"), qsTranslate("Dutch Cut Layout", "Even")]
        syncSource: panel.job
        syncProperty: "dutchCutExtraBlockAlignment"
    }

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Dutch Cut Layout", "Advanced")
    }

    FlipRulesField {
        Layout.fillWidth: true
        title: qsTranslate("Dutch Cut Layout", "Flipping rules")
        key: "flipRules"
    }

    FlipRulesField {
        Layout.fillWidth: true
        title: qsTranslate("Dutch Cut Layout", "Extra block flipping rules")
        titleWidth: 80
        key: "dutchCutExtraFlipRules"
    }

    CheckBox {
        Layout.fillWidth: true
        text: qsTranslate("Dutch Cut Layout", "Rotate pages 90°")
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
