import QtQuick 2.15
import LumbrixUI 2.0

// An Acrobat installation: whether it gets the plug-in, its name and path.
Rectangle {
    id: row

    property int index
    property string name
    property string path
    property bool installed

    height: content.height + 4
    radius: 4
    color: "#F2F3F6"

    onInstalledChanged: app.pluginInstaller.toggle(index, installed)

    Column {
        id: content
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 6

        CheckBox {
            objectName: "acrobatCheck" + row.index
            width: parent.width
            text: row.name
            font.pixelSize: 16
            font.bold: true
            checked: row.installed
            onToggled: row.installed = checked
        }

        Label {
            width: parent.width
            bottomPadding: 8
            font.pixelSize: 10
            text: row.path
            elide: Text.ElideMiddle
        }
    }

    MouseArea {
        objectName: "acrobatRow" + row.index
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.installed = !row.installed
    }
}
