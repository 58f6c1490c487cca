import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// The heading of a panel's item list (preprocessors, marks): its title, the
// button that removes the selected item and the one that opens the add menu
// under itself.
RowLayout {
    id: header

    property string title
    property bool removeEnabled: false

    signal removeClicked()
    // The point under the add button's lower left corner, on the screen.
    signal addClicked(point screenPos)

    component SignButton: T.AbstractButton {
        id: button

        property bool plus: false

        Layout.preferredWidth: 19
        Layout.preferredHeight: 19

        background: Rectangle {
            radius: 4
            color: !button.enabled ? "#C8CACF"
                                   : button.down ? Theme.buttonFocusPressedColor
                                                 : button.hovered ? Theme.buttonFocusHoverColor : Theme.buttonFocusColor
        }

        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: button.width - 10
                height: 1
                color: "white"
            }
            Rectangle {
                anchors.centerIn: parent
                visible: button.plus
                width: 1
                height: button.height - 10
                color: "white"
            }
        }
    }

    spacing: 4

    Title {
        Layout.fillWidth: true
        text: header.title
    }

    SignButton {
        objectName: "buttonRemoveMark"
        enabled: header.removeEnabled
        onClicked: header.removeClicked()
    }

    SignButton {
        objectName: "buttonAddMark"
        plus: true
        onClicked: header.addClicked(mapToGlobal(0, height))
    }
}
