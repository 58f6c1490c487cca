import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.1

// A title and the control it names, the control as the child: side by side
// while every word of the title fits in the room that the control leaves
// beside it at `besideWidth`; otherwise the title goes on top and the control
// under it, where `controlWidth` is the whole width.
ColumnLayout {
    id: row

    default property alias control: controlRow.data
    property string title
    // The control's width beside the title.
    property real besideWidth: 96

    readonly property bool stacked: longestWordWidth(title) > width - besideWidth - controlRow.spacing
    readonly property real controlWidth: stacked ? width : besideWidth

    function longestWordWidth(text) {
        var longest = 0
        var words = text.split(/\s+/)
        for (var i = 0; i < words.length; ++i)
            longest = Math.max(longest, titleMetrics.advanceWidth(words[i]))
        return Math.ceil(longest)
    }

    spacing: 4

    component TitleLabel: Label {
        Layout.fillWidth: true
        text: row.title
        color: Theme.labelColor
        wrapMode: Text.WordWrap
    }

    FontMetrics {
        id: titleMetrics
        font: onTop.font
    }

    TitleLabel {
        id: onTop
        visible: row.stacked
    }

    RowLayout {
        id: controlRow
        Layout.fillWidth: true
        spacing: 6

        TitleLabel {
            visible: !row.stacked
        }
    }
}
