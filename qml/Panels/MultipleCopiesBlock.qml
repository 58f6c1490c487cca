import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The imposed grid repeated in columns and rows on the sheet.
ColumnLayout {
    objectName: "multipleCopiesBlock"
    spacing: 16

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Layout Panel", "Multiple Copies")
    }

    ProviderCountField {
        Layout.fillWidth: true
        title: qsTranslate("Layout Panel", "Columns")
        key: "gridStepAndRepeatColumns"
    }

    ProviderCountField {
        Layout.fillWidth: true
        title: qsTranslate("Layout Panel", "Rows")
        key: "gridStepAndRepeatRows"
    }

    FVLabelNumericField {
        Layout.fillWidth: true
        title: qsTranslate("Layout Panel", "Horizontal gap")
        provider: app.createProvider(app.document.model, "gridStepAndRepeatGapH")
    }

    FVLabelNumericField {
        Layout.fillWidth: true
        title: qsTranslate("Layout Panel", "Vertical gap")
        provider: app.createProvider(app.document.model, "gridStepAndRepeatGapV")
    }
}
