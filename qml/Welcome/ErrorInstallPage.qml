import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The installation failed: the presenter's account of why.
Item {
    id: page
    objectName: "errorInstallPage"

    readonly property var stack: Controls.StackView.view

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        spacing: 16

        Caption {
            Layout.alignment: Qt.AlignHCenter
            color: "#B02020"
            text: qsTranslate("Installer", "Installation failed")
        }

        Label {
            objectName: "installerErrorTitle"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 550
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.bold: true
            text: app.pluginInstaller.errorTitle
        }

        Label {
            objectName: "installerErrorDescription"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 550
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: app.pluginInstaller.errorDescription
        }

        Button {
            objectName: "installerErrorOk"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 150
            highlighted: true
            text: qsTranslate("Installer", "OK")
            onClicked: page.stack.resetToAcrobats()
        }
    }
}
