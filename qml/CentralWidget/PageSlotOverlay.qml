import QtQuick 2.15

// The frame, number and top marker of one page slot, each over its shadow.
Item {
    id: overlay

    property rect slotRect
    property int angle
    property string label
    property string labelTemplate
    property real zoom
    property var presenter

    readonly property bool hasPage: label !== ""
    readonly property real markWidth: Math.max(1, 2 * zoom)
    readonly property int topOffset: Math.floor(height * 0.1 + markWidth)

    x: slotRect.x * zoom
    y: slotRect.y * zoom
    width: slotRect.width * zoom
    height: slotRect.height * zoom
    rotation: angle

    Rectangle {
        objectName: "pageFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: overlay.markWidth
        border.color: overlay.hasPage ? "#FF0090" : "#FFE5F4"
        visible: overlay.presenter.showPageFrames
    }

    // Every label of a sheet takes the size its longest number fits in.
    Text {
        id: reference
        visible: false
        width: overlay.width * 0.75
        height: overlay.height * 0.75
        text: overlay.labelTemplate
        font.pointSize: 120
        minimumPointSize: 3
        fontSizeMode: Text.Fit
    }

    Repeater {
        model: [{ colour: "#4A4A4A", shift: overlay.markWidth / 2 }, { colour: "#FF0090", shift: 0 }]

        Item {
            anchors.fill: parent
            visible: overlay.hasPage

            Text {
                objectName: "pageNumber"
                x: (overlay.width - width) / 2 + modelData.shift
                y: (overlay.height - height) / 2 + modelData.shift
                width: reference.width
                height: reference.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: overlay.label
                color: modelData.colour
                font.pointSize: reference.fontInfo.pointSize
                visible: overlay.presenter.showPageNumbers
            }

            Item {
                objectName: "pageTop"
                visible: overlay.presenter.showPageTops

                Rectangle {
                    x: overlay.width * 0.1 + modelData.shift
                    y: overlay.topOffset + modelData.shift
                    width: overlay.width * 0.8
                    height: overlay.markWidth
                    color: modelData.colour
                }

                Rectangle {
                    x: (overlay.width - overlay.markWidth) / 2 + modelData.shift
                    y: overlay.topOffset + modelData.shift
                    width: overlay.markWidth
                    height: overlay.height * 0.1
                    color: modelData.colour
                }
            }
        }
    }
}
