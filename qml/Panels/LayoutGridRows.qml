import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The grid of five layouts: automatic, or the columns and rows given. The
// texts come from the layout, in its own translation context.
ColumnLayout {
    property alias automaticGridText: automaticGrid.text
    property alias columnsTitle: columns.title
    property alias rowsTitle: rows.title

    spacing: 16

    CheckBox {
        id: automaticGrid
        objectName: "automaticGrid"
        Layout.fillWidth: true
        syncSource: app.document.model
        syncProperty: "automaticGrid"
    }

    ProviderCountField {
        id: columns
        objectName: "gridColumns"
        Layout.fillWidth: true
        key: "columns"
        enabled: !app.document.model.automaticGrid
    }

    ProviderCountField {
        id: rows
        objectName: "gridRows"
        Layout.fillWidth: true
        key: "rows"
        enabled: !app.document.model.automaticGrid
    }
}
