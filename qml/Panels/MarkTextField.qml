import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The text of a text or barcode mark under its title, with the "{..}" button
// that opens the placeholders menu of the panel (`placeholders`) under itself.
ColumnLayout {
    id: block

    property string title
    property var mark: null
    property var placeholders: null

    Layout.fillWidth: true
    spacing: 4

    Label {
        text: block.title
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        TextField {
            id: field
            objectName: "markText"
            Layout.fillWidth: true
            // A long placeholder must not widen the editor.
            Layout.preferredWidth: 1
            placeholderText: qsTranslate("Marks Panel", "Type text here")
            syncSource: block.mark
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
            onClicked: block.placeholders.showTextPlaceholdersPopup(button, Qt.point(0, button.height), field)
        }
    }
}
