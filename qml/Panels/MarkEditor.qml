import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The frame of a mark editor: the mark's label as title, then the editor's
// controls 16 px apart. `panel` is the marks panel, with the shared option
// lists and the flag and placeholder helpers.
ColumnLayout {
    property var current: null
    property var panel: null

    Layout.fillWidth: true
    spacing: 16

    SectionTitle {
        Layout.topMargin: 16
        text: current ? current.label : ""
    }
}
