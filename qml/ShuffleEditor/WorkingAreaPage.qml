import QtQuick 2.15
import QtQuick.Shapes 1.15
import LumbrixUI 2.0

// One cell: its page with a marker at the page's top, greyed when it only
// shows the continuation; a cross when empty. Hovering offers Clear and Flip.
Rectangle {
    id: cell
    objectName: "shuffleCell" + index

    property GridView sheet

    color: "white"

    Rectangle {
        id: inner
        anchors.fill: parent
        anchors.margins: 2
        border.width: 1
        border.color: "#D7D7D7"
        color: model.assigned ? "transparent" : "#EBEBEB"

        Shape {
            anchors.fill: parent
            visible: model.page === 0

            ShapePath {
                strokeColor: "#D7D7D7"
                strokeWidth: 1
                fillColor: "transparent"
                startX: 0
                startY: 0
                PathLine { x: inner.width; y: inner.height }
                PathMove { x: inner.width; y: 0 }
                PathLine { x: 0; y: inner.height }
            }
        }
    }

    Item {
        id: figure
        objectName: "pageFigure"
        anchors.fill: parent
        visible: model.page > 0
        rotation: model.flipped ? 180 : 0

        readonly property color ink: model.assigned ? Theme.labelColor : "#D7D7D7"

        Text {
            anchors.centerIn: parent
            font.pixelSize: 24
            color: figure.ink
            text: model.page
        }

        Rectangle {
            id: topBar
            width: cell.width / 2
            height: 2
            x: (cell.width - width) / 2
            y: cell.height / 10
            color: figure.ink
        }

        Rectangle {
            width: 2
            height: cell.width / 8
            x: (cell.width - width) / 2
            y: topBar.y
            color: figure.ink
        }
    }

    // The overlay is inside the hover area so that hovering its buttons
    // keeps the cell hovered.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: cell.state = "Hover"
        onExited: cell.state = ""

        Item {
            id: overlay
            objectName: "cellOverlay"
            anchors.fill: parent
            anchors.margins: 3
            visible: false

            Rectangle {
                anchors.fill: parent
                color: "#347dd7"
                opacity: 0.5
            }

            Column {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 16

                Button {
                    objectName: "cellClear"
                    hoverEnabled: true
                    visible: model.assigned
                    text: qsTranslate("Shuffle Editor", "Clear")
                    onClicked: cell.sheet.clearPage(index)
                }
                Button {
                    objectName: "cellFlip"
                    hoverEnabled: true
                    visible: model.assigned && model.page > 0
                    text: qsTranslate("Shuffle Editor", "Flip")
                    onClicked: cell.sheet.flipPage(index)
                }
            }
        }
    }

    DropArea {
        anchors.fill: parent
        onEntered: drag.accepted = drag.formats.indexOf("fv/shuffle-page") >= 0
        onDropped: {
            drop.accept()
            cell.sheet.dropPage(index, drop.getDataAsString("fv/shuffle-page"))
        }
    }

    states: State {
        name: "Hover"
        PropertyChanges { target: overlay; visible: true }
    }
}
