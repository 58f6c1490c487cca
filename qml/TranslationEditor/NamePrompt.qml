import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// Asks for a translation's name, filled with `name` on opening. `accept`
// is called with the trimmed name and closes the prompt unless it throws;
// the error is then shown under `errorTitle` and the prompt stays.
Popup {
    id: prompt

    property string name
    property string titleText
    property string explanation
    property string acceptText
    property string errorTitle
    property var accept: function(newName) {}

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 600
    height: content.implicitHeight + 32
    modal: true
    focus: true
    padding: 0

    Overlay.modal: Rectangle {
        color: "#20000000"
    }

    background: Rectangle {
        color: "white"
        radius: 8
    }

    onAboutToShow: nameField.text = name
    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    function submit() {
        var newName = nameField.text.trim()
        if (newName === "")
            return
        try {
            accept(newName)
        } catch (error) {
            Ui.errorMessage(errorTitle, error.message)
            return
        }
        close()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 8
        spacing: 20

        Title {
            Layout.fillWidth: true
            text: prompt.titleText
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: prompt.explanation
        }

        TextField {
            id: nameField
            objectName: "translationNameField"
            Layout.fillWidth: true
            onAccepted: prompt.submit()
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16

            Button {
                objectName: "translationNameAccept"
                height: 30
                highlighted: true
                enabled: nameField.text.trim() !== ""
                text: prompt.acceptText
                onClicked: prompt.submit()
            }

            Button {
                objectName: "translationNameCancel"
                height: 30
                text: qsTranslate("Translation Editor", "Cancel")
                onClicked: prompt.close()
            }
        }
    }
}
