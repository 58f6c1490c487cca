import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.1

// A combo box with its title on the left, or on top where the two do not fit
// side by side; the focus goes to the combo box. The chosen index is bound to
// syncSource[syncProperty].
FocusScope {
    id: root

    property var syncSource: null
    property string syncProperty: ""
    property string title
    property alias model: combo.model
    property alias currentIndex: combo.currentIndex

    // The user chose an entry.
    signal activated(int index)

    implicitWidth: 200
    implicitHeight: row.implicitHeight

    CaptionedRow {
        id: row
        anchors.fill: parent
        title: root.title
        // Wider than its usual share where a choice needs it.
        besideWidth: Math.max(96, root.width * 0.55, combo.choicesWidth)

        ComboBox {
            id: combo
            objectName: "combo"
            focus: true
            Layout.preferredWidth: row.controlWidth
            syncSource: root.syncSource
            syncProperty: root.syncProperty
            onActivated: root.activated(index)
        }
    }
}
