import QtQuick 2.15
import QtQuick.Controls 2.15

// One cell of the grid: one line of plain text, line breaks and tabs shown
// as escapes so that a message keeps to its row; the whole text as a tooltip.
Text {
    id: label

    property string fullText

    text: fullText.replace(/\n/g, "\\n").replace(/\t/g, "\\t")
    textFormat: Text.PlainText
    font.pixelSize: 12
    rightPadding: 8
    elide: Text.ElideRight
    clip: true
    verticalAlignment: Text.AlignVCenter

    ToolTip.text: fullText
    ToolTip.visible: fullText !== "" && hover.containsMouse
    ToolTip.delay: 1000
    ToolTip.timeout: 5000

    // Presses are the row's.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
