import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// A tab of the right pane: its controls in one column with 16 px between
// them and at either side, scrolled vertically only. The control that takes
// the keyboard focus is scrolled into view.
ScrollView {
    id: scroll

    default property alias content: column.data

    clip: true
    contentWidth: availableWidth
    contentHeight: column.implicitHeight
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    function reveal(control) {
        var inside = control
        while (inside && inside !== column)
            inside = inside.parent
        if (!inside)
            return
        var flickable = scroll.contentItem
        var top = control.mapToItem(column, 0, 0).y
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top - 16)
        else if (top + control.height > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(column.height - flickable.height, top + control.height + 16 - flickable.height)
    }

    Connections {
        target: scroll.Window.window
        function onActiveFocusItemChanged() { scroll.reveal(scroll.Window.activeFocusItem) }
    }

    ColumnLayout {
        id: column
        x: 16
        width: scroll.availableWidth - 32
        spacing: 16
    }
}
