import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The text of a text or barcode mark, with the "{..}" button that opens the
// placeholders menu of the panel (`placeholders`) under itself.
RowLayout {
    id: row

    property var mark: null
    property var placeholders: null

    Layout.fillWidth: true
    spacing: 4

    TextField {
        id: field
        objectName: "markText"
        Layout.fillWidth: true
        placeholderText: qsTranslate("Marks Panel", "Type text here")
        syncSource: row.mark
        syncProperty: "text"
    }

    Button {
        id: button
        objectName: "placeholdersButton"
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        implicitWidth: 24
        leftPadding: 0
        rightPadding: 0
        topPadding: 4
        bottomPadding: 4
        font.pixelSize: 11
        font.bold: true
        text: "{..}"
        onClicked: row.placeholders.showTextPlaceholdersPopup(button, Qt.point(0, button.height), field)
    }
}
