import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The Acrobat installations found, to choose those that get the plug-in.
Item {
    id: page
    objectName: "installerPage"

    readonly property var stack: Controls.StackView.view
    readonly property var acrobats: app.pluginInstaller.acrobats
    // The caption and the texts under it, down to the list, which the titles
    // above the popups' frames keep clear of.
    readonly property real topBarHeight: {
        var last = acrobats.length > 0 ? chooseText : noAcrobatText
        return column.y + last.y + last.height
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Caption {
            text: qsTranslate("Installer", "Acrobat plugin installer")
        }

        Label {
            Layout.preferredWidth: 550
            wrapMode: Text.WordWrap
            text: qsTranslate("Installer", "In order to be used from Acrobat, Folvane needs to install itself as a plugin there. Once done, you can access Folvane directly from the Acrobat menu.")
        }

        Label {
            id: chooseText
            visible: page.acrobats.length > 0
            Layout.preferredWidth: 550
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: qsTranslate("Installer", "Select the Acrobat(s) you want to use below and click <b>Update Installation</b> to continue. Make sure that no Acrobats are running during the installation as this will affect the process.")
        }

        Label {
            id: noAcrobatText
            objectName: "installerNoAcrobat"
            visible: page.acrobats.length === 0
            Layout.preferredWidth: 550
            wrapMode: Text.WordWrap
            color: "#B02020"
            text: qsTranslate("Installer", "No Adobe Acrobat installations found. Please make sure you have Acrobat installed and associated with PDF files.")
        }

        Item {
            visible: page.acrobats.length === 0
            Layout.fillHeight: true
        }

        Controls.ScrollView {
            visible: page.acrobats.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16
            Controls.ScrollBar.horizontal.policy: Controls.ScrollBar.AlwaysOff
            clip: true

            Column {
                width: page.width - 32
                spacing: 8

                Repeater {
                    model: page.acrobats

                    AcrobatItem {
                        width: parent.width
                        index: model.index
                        name: modelData.name
                        path: modelData.path
                        installed: modelData.installed
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "installerUpdate"
                highlighted: true
                enabled: page.acrobats.length > 0
                text: qsTranslate("Installer", "Update Installation")
                onClicked: page.stack.push("BeforeInstallPage.qml")
            }

            Button {
                objectName: "installerCancel"
                text: qsTranslate("Installer", "Cancel")
                onClicked: page.stack.reset()
            }
        }
    }
}
