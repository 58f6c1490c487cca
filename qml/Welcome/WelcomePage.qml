import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// What the window shows with nothing open: where to drop a PDF, the recent
// files, and the way to the Acrobat plug-in installer.
Item {
    id: page
    objectName: "welcomePage"

    // Read once per page; read again when a recent file failed to open.
    property var mru: app.mru()
    readonly property var stack: Controls.StackView.view
    // The caption and the line under it, which the titles above the popups'
    // frames keep clear of.
    readonly property real topBarHeight: browse.y + browse.height

    function openRecent(path) {
        Qt.callLater(function() {
            if (!app.loadFile(path))
                page.mru = app.mru()
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.preferredHeight: 32
        }

        Caption {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Welcome Page", "Drop PDF file here")
        }

        Label {
            id: browse
            objectName: "welcomeBrowse"
            Layout.alignment: Qt.AlignHCenter
            color: "#aaa"
            textFormat: Text.RichText
            text: qsTranslate("Welcome Page", "You can also select from the list below or <a style=\"color:#1B6DD1;\" href=\"#\">browse</a>")
            onLinkActivated: app.window.menu.fileOpen()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Item {
            visible: page.mru.length === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 32
            Layout.bottomMargin: 32

            Label {
                anchors.centerIn: parent
                color: "#d0d0d0"
                text: qsTranslate("Welcome Page", "No Recent Files")
            }
        }

        ListView {
            id: recentFiles
            objectName: "welcomeRecentFiles"
            visible: page.mru.length > 0
            Layout.preferredWidth: 500
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            Layout.topMargin: 64
            Layout.bottomMargin: 64
            clip: true
            model: page.mru
            Controls.ScrollBar.vertical: Controls.ScrollBar {}

            delegate: MruItem {
                objectName: "mruItem" + index
                name: modelData.name
                path: modelData.path
                onClicked: page.openRecent(modelData.path)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            Layout.margins: 16

            Button {
                objectName: "welcomeInstaller"
                anchors.centerIn: parent
                text: qsTranslate("Welcome Page", "Need Acrobat Plugin?")
                onClicked: page.stack.push("InstallerPage.qml")
            }
        }
    }
}
