import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// A titled text area under the grid: no wrapping, up to five lines shown,
// scrolling beyond. Tab and Backtab move the focus (to tabTarget and
// backtabTarget where given) instead of typing a tab.
FocusScope {
    id: field

    property alias title: titleLabel.text
    property alias text: area.text
    property alias readOnly: area.readOnly
    property Item tabTarget: null
    property Item backtabTarget: null
    readonly property alias areaFocus: area.activeFocus

    // Every key the area gets first, for the view's own shortcuts.
    signal keyPressed(var event)

    implicitWidth: 200
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 4

        Label {
            id: titleLabel
            color: "#666666"
        }

        Rectangle {
            width: parent.width
            height: Math.min(Math.max(area.lineCount, 1), 5) * lineHeight + area.topPadding + area.bottomPadding
            radius: 2
            color: "white"
            border.width: 1
            border.color: area.activeFocus ? Theme.selectionColor : "white"

            readonly property real lineHeight: area.contentHeight / Math.max(area.lineCount, 1)

            ScrollView {
                anchors.fill: parent
                focus: true
                anchors.margins: 1
                clip: true

                T.TextArea {
                    id: area
                    objectName: field.objectName + "Area"
                    focus: true
                    padding: 4
                    wrapMode: TextEdit.NoWrap
                    textFormat: TextEdit.PlainText
                    font.pixelSize: 12
                    font.bold: true
                    color: "#222"
                    opacity: field.enabled ? 1 : 0.6
                    selectByMouse: true
                    selectionColor: Theme.selectionColor
                    selectedTextColor: Theme.selectedTextColor

                    Keys.onPressed: field.keyPressed(event)
                    Keys.onTabPressed: (field.tabTarget || area.nextItemInFocusChain(true)).forceActiveFocus()
                    Keys.onBacktabPressed: (field.backtabTarget || area.nextItemInFocusChain(false)).forceActiveFocus()
                }
            }
        }
    }
}
