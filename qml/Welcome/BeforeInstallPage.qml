import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The last word before the privileged installation run.
Item {
    id: page
    objectName: "beforeInstallPage"

    readonly property var stack: Controls.StackView.view

    function install() {
        page.stack.push(app.pluginInstaller.install() ? "AfterInstallPage.qml" : "ErrorInstallPage.qml")
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        spacing: 16

        Caption {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Installer", "Before we start")
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 550
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: qsTranslate("Installer", "<p>Folvane is about to install Acrobat plugin.</p><br/><p>You may be prompted to give administrative privileges to Folvane to perform this operation. Please do so as otherwise the plugin will not be installed.</p>")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Button {
                objectName: "installerContinue"
                highlighted: true
                text: qsTranslate("Installer", "Continue")
                onClicked: page.install()
            }

            Button {
                objectName: "installerBeforeCancel"
                text: qsTranslate("Installer", "Cancel")
                onClicked: page.stack.pop()
            }
        }
    }
}
