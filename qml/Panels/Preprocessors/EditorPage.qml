import QtQuick 2.15
import ".."

// The frame of a preprocessor editor: the right pane's scrolling column,
// filling the editor host.
ScrollingPanel {
    // The edited preprocessor.
    property var current: null

    anchors.fill: parent
}
