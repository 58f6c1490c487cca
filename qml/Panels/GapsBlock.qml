import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The gaps between the columns and between the rows, typed as lists of
// figures in the user's unit or in the unit named after each.
ColumnLayout {
    spacing: 4

    component GapsField: TextField {
        id: field

        property string key
        // What was typed last is no gap list: the gaps stay as they were.
        readonly property bool marked: !!syncSource && syncSource.refused

        Layout.fillWidth: true
        syncSource: app.createProvider(app.document.model, key)
        syncProperty: "value"
        placeholderText: qsTranslate("Layout Panel", "Type gaps here")

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: "#B02020"
            visible: field.marked
        }
    }

    SectionTitle {
        Layout.topMargin: 16
        text: qsTranslate("Layout Panel", "Gaps")
    }

    Label {
        Layout.topMargin: 12
        text: qsTranslate("Layout Panel", "Horizontal gaps")
    }

    GapsField {
        objectName: "gapsHorizontal"
        key: "gapsHorizontal"
    }

    Label {
        Layout.topMargin: 12
        text: qsTranslate("Layout Panel", "Vertical gaps")
    }

    GapsField {
        objectName: "gapsVertical"
        key: "gapsVertical"
    }
}
