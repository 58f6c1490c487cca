// A scene for the fixture's own tests, in place of the root view.
import QtQuick 2.15
import LumbrixUI 2.1

Item {
    id: scene

    property int presses: 0
    property var dropped: []

    DropArea {
        anchors.fill: parent
        onDropped: {
            scene.dropped = drop.urls.map(String)
            drop.acceptProposedAction()
        }
    }

    Column {
        spacing: 8

        TextField {
            objectName: "field"
            width: 200
        }

        Button {
            text: qsTranslate("Fixture Scene", "Press me")
            onClicked: scene.presses++
        }
    }
}
