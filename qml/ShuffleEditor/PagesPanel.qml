import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The pages of the group to drag, the empty entry last, and the choice of
// editing the back too.
Item {
    id: pagesPanel

    property var presenter

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        GridView {
            id: palette
            objectName: "shufflePalette"
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: 48
            cellHeight: 64
            focus: true
            clip: true
            model: pagesPanel.presenter.rightPages
            delegate: PanelPage {
                grid: palette
            }
            ScrollBar.vertical: ScrollBar {}
        }

        CheckBox {
            objectName: "shuffleBothSides"
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            text: qsTranslate("Shuffle Editor", "Edit front and back sides")
            syncSource: pagesPanel.presenter
            syncProperty: "bothSides"
        }
    }
}
