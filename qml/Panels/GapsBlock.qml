import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The gaps between the columns and between the rows, typed as lists of
// figures in the user's unit.
ColumnLayout {
    spacing: 4

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Layout Panel", "Gaps")
    }

    Label {
        Layout.topMargin: 12
        text: qsTranslate("Layout Panel", "Horizontal gaps")
    }

    TextField {
        objectName: "gapsHorizontal"
        Layout.fillWidth: true
        syncSource: app.createProvider(app.document.model, "gapsHorizontal")
        syncProperty: "value"
        placeholderText: qsTranslate("Layout Panel", "Type gaps here")
    }

    Label {
        Layout.topMargin: 12
        text: qsTranslate("Layout Panel", "Vertical gaps")
    }

    TextField {
        objectName: "gapsVertical"
        Layout.fillWidth: true
        syncSource: app.createProvider(app.document.model, "gapsVertical")
        syncProperty: "value"
        placeholderText: qsTranslate("Layout Panel", "Type gaps here")
    }
}
