import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import LumbrixUI 2.0

// A choice from a list of texts (`model`); the chosen index is bound to
// syncSource[syncProperty]. A right click emits rightClicked with the screen
// position of the pointer. A choice wider than the box goes on over a second
// line; one that two lines cannot hold is cut.
T.ComboBox {
    id: control

    property var syncSource: null
    property string syncProperty: ""
    // The width that shows every entry whole on one line.
    readonly property real choicesWidth: longestEntryWidth() + leftPadding + rightPadding

    signal rightClicked(point point)

    function longestEntryWidth() {
        var longest = 0
        // `count` and `model` make the binding above follow a new list.
        for (var i = 0; i < count && model; ++i)
            longest = Math.max(longest, entryMetrics.advanceWidth(textAt(i)))
        return Math.ceil(longest)
    }

    implicitWidth: 120
    implicitHeight: Math.max(24, contentItem.implicitHeight + 8)
    leftPadding: 8
    rightPadding: 24
    font.pixelSize: 12
    hoverEnabled: true

    FontMetrics {
        id: entryMetrics
        // The entries' own font: the list draws them in the box's.
        font: control.font
    }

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
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    background: FieldFrame {
        control: control
    }

    // The whole text of a closed box that cuts it.
    Controls.ToolTip.text: control.displayText
    Controls.ToolTip.visible: control.hovered && !control.popup.visible && control.contentItem.truncated
    Controls.ToolTip.delay: 1000
    Controls.ToolTip.timeout: 5000

    popup: T.Popup {
        // The entries' side padding and the frame around the list.
        readonly property real entryPadding: 16 + leftPadding + rightPadding

        y: control.height + 2
        // Wide enough for the longest entry, within the window: a list that
        // would run past its right edge moves left into it.
        width: visible ? Math.min(Math.max(control.width, control.longestEntryWidth() + entryPadding),
                                  control.Window.width - leftMargin - rightMargin)
                       : control.width
        leftMargin: 4
        rightMargin: 4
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

    // Letters typed in quick succession pick the first entry that starts with
    // them all, whatever their case; after a pause the next letter starts
    // anew. A space opens the list, unless it follows letters just typed.
    QtObject {
        id: typeAhead

        property string typed: ""
        // The release of a typed space must not open the list.
        property bool spaceTyped: false

        function take(event) {
            var text = event.text
            if (text === "" || /[\x00-\x1f\x7f]/.test(text)
                    || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
                return
            if (text === " " && typed === "")
                return
            event.accepted = true
            if (text === " ")
                spaceTyped = true
            typed += text
            typingPause.restart()
            var found = control.find(typed, Qt.MatchStartsWith)
            if (found >= 0)
                choose(found)
        }

        function choose(index) {
            if (control.popup.visible) {
                // The highlight has no setter of its own: step it there.
                for (var up = 0; up < control.count && control.highlightedIndex < index; ++up)
                    control.incrementCurrentIndex()
                for (var down = 0; down < control.count && control.highlightedIndex > index; ++down)
                    control.decrementCurrentIndex()
            } else if (index !== control.currentIndex) {
                control.currentIndex = index
                control.activated(index)
            }
        }
    }

    Timer {
        id: typingPause
        objectName: "typingPause"
        interval: Qt.styleHints.keyboardInputInterval
        onTriggered: typeAhead.typed = ""
    }

    Keys.onPressed: typeAhead.take(event)
    Keys.onReleased: {
        if (event.key === Qt.Key_Space && typeAhead.spaceTyped) {
            typeAhead.spaceTyped = false
            event.accepted = true
        }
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
