import QtQuick 2.15
import FVUI 1.0

// One sheet of the preview in its cell: shadow, card with the picture and the
// page-slot overlays, the sheet number below and a busy indicator while its
// picture is on its way.
Item {
    id: cell

    property var sheet
    property var host

    readonly property real zoom: host.preview.zoom
    readonly property bool leftColumn: sheet.index % 2 === 0

    Rectangle {
        x: card.x + 5 * Math.min(cell.zoom, 2)
        y: card.y + 5 * Math.min(cell.zoom, 2)
        width: card.width
        height: card.height
        color: "#4A4A4A"
    }

    Rectangle {
        id: card
        objectName: "sheetCard"
        width: host.sheetWidth + 2
        height: host.sheetHeight + 2
        anchors.verticalCenter: parent.verticalCenter
        x: !host.doubleSided ? (cell.width - width) / 2 : cell.leftColumn ? cell.width - 16 - width : 16
        color: "white"
        border.color: "black"
        border.width: 1

        Item {
            x: 1
            y: 1
            width: host.sheetWidth
            height: host.sheetHeight
            clip: true

            ImageItem {
                objectName: "sheetImage"
                anchors.fill: parent
                image: cell.sheet.image
            }

            Repeater {
                model: cell.sheet.rects

                PageSlotOverlay {
                    slotRect: modelData
                    angle: cell.sheet.angles[index]
                    label: cell.sheet.texts[index]
                    labelTemplate: cell.sheet.pageNumberTemplate
                    zoom: cell.zoom
                    presenter: host.preview
                }
            }
        }
    }

    Text {
        anchors.top: card.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: card.horizontalCenter
        text: cell.sheet.index + 1
        color: "white"
        font.bold: true
        font.pixelSize: 12
    }

    PreviewBusyIndicator {
        anchors.centerIn: card
        running: cell.sheet.loading && cell.sheet.index >= host.visibleRangeFirst
                 && cell.sheet.index <= host.visibleRangeLast
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: host.showContextMenu(cell.sheet, mapToGlobal(mouse.x, mouse.y))
    }
}
