import QtQuick 2.15
import QtQuick.Controls 2.15
import LumbrixUI 2.0

// The sheet side (or front and back) whose cells take the pages.
Rectangle {
    id: workingArea

    property var presenter
    readonly property size cellSize: Qt.size(96, 128)
    readonly property size sideSize: Qt.size(cellSize.width * presenter.columns, cellSize.height * presenter.rows)

    color: "#CCCCCC"
    radius: 4

    component SideTitle: Title {
        width: parent.width
        topPadding: 16
        color: "#A6A6A6"
        horizontalAlignment: Text.AlignHCenter
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        padding: 0
        activeFocusOnTab: false
        clip: true
        contentWidth: Math.max(workingArea.sideSize.width, scroller.availableWidth)

        Column {
            width: scroller.contentWidth
            spacing: 16

            SideTitle {
                text: workingArea.presenter.bothSides ? qsTranslate("Shuffle Editor", "Front")
                                                      : qsTranslate("Shuffle Editor", "Sheet")
            }

            Sheet {
                objectName: "shuffleFront"
                anchors.horizontalCenter: parent.horizontalCenter
                width: workingArea.sideSize.width
                height: workingArea.sideSize.height
                model: workingArea.presenter.frontPages
                columns: workingArea.presenter.columns
                rows: workingArea.presenter.rows
            }

            SideTitle {
                visible: workingArea.presenter.bothSides
                text: qsTranslate("Shuffle Editor", "Back")
            }

            Sheet {
                objectName: "shuffleBack"
                visible: workingArea.presenter.bothSides
                anchors.horizontalCenter: parent.horizontalCenter
                width: workingArea.sideSize.width
                height: workingArea.sideSize.height
                model: workingArea.presenter.backPages
                columns: workingArea.presenter.columns
                rows: workingArea.presenter.rows
            }
        }
    }
}
