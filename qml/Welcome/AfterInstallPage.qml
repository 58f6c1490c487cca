import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The installation went through: how to reach the program from Acrobat.
Item {
    id: page
    objectName: "afterInstallPage"

    readonly property var stack: Controls.StackView.view

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        spacing: 16

        Caption {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Installer", "Plugins installation updated")
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 550
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: qsTranslate("Installer", "<p>Please quit Folvane, run Acrobat, open a PDF file and click <b>Imposition-&gt;Impose...</b> in the main menu to start Folvane from Acrobat.</p>")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16

            Button {
                objectName: "installerQuit"
                highlighted: true
                text: qsTranslate("Installer", "Quit Folvane")
                onClicked: app.pluginInstaller.quit()
            }

            Button {
                objectName: "installerGoBack"
                text: qsTranslate("Installer", "Go Back")
                onClicked: page.stack.reset()
            }
        }
    }
}
