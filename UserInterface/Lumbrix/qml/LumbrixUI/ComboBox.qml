import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// A choice from a list of texts (`model`); the chosen index is bound to
// syncSource[syncProperty]. A right click emits rightClicked with the screen
// position of the pointer.
T.ComboBox {
    id: control

    property var syncSource: null
    property string syncProperty: ""

    signal rightClicked(point point)

    implicitWidth: 120
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 24
    font.pixelSize: 12

    delegate: T.ItemDelegate {
        width: ListView.view.width
        implicitHeight: 24
        leftPadding: 8
        rightPadding: 8
        highlighted: control.highlightedIndex === index
        font: control.font

        contentItem: Text {
            text: modelData
            font: parent.font
            color: parent.highlighted ? Theme.selectedTextColor : "#17181A"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: parent.highlighted ? Theme.selectionColor : "transparent"
        }
    }

    indicator: Chevron {
        x: control.width - width - 9
        y: (control.height - height) / 2
        opacity: control.enabled ? 1 : 0.45
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.enabled ? "#17181A" : "#8A8F9A"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: FieldFrame {
        control: control
    }

    popup: T.Popup {
        y: control.height + 2
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 300)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: 4
            border.color: "#C8CACF"
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: control.rightClicked(mapToGlobal(mouse.x, mouse.y))
    }

    onActivated: sync.write(index)
    // A new list puts the box on its first entry.
    onModelChanged: sync.show()

    ValueSync {
        id: sync
        control: control
        valueProperty: "currentIndex"
    }
}
