import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The export under way: its progress and the way to stop it.
Popup {
    id: progressPopup
    objectName: "workInProgressPopup"

    property string pdf
    property var operation: null
    // Told when the export was cancelled before it wrote anything.
    property var centralWidget: null

    width: 400
    height: content.implicitHeight + 64
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 32

    background: Rectangle {
        color: "white"
        radius: 8
    }

    function finish() {
        var result = operation.result
        var canceled = operation.canceled
        close()
        // A cancel that came once the file was written changes nothing.
        if (!result.ok && canceled) {
            if (centralWidget)
                centralWidget.showExportCancelled()
            return
        }
        if (!result.ok) {
            Ui.errorMessage(result.title, result.description)
            return
        }
        if (!app.isStandalone)
            app.quit()
    }

    Component.onCompleted: {
        operation = app.generate(pdf)
        operation.start()
    }

    // Goes with the popup: closed from outside, it no longer answers the end.
    Connections {
        target: progressPopup.operation
        function onFinished() { progressPopup.finish() }
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Main Window", "Generating imposed document")
        }

        ProgressBar {
            objectName: "exportProgress"
            Layout.fillWidth: true
            Layout.preferredHeight: 16
            from: 0
            to: 1
            value: progressPopup.operation ? progressPopup.operation.progress : 0
            indeterminate: progressPopup.operation ? progressPopup.operation.continuous : false
        }

        Button {
            objectName: "cancelExportButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Main Window", "Cancel")
            onClicked: progressPopup.operation.cancel()
        }
    }
}
