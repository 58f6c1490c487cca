import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.1

// A combo box with its title on the left; the focus goes to the combo box.
// The chosen index is bound to syncSource[syncProperty].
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
    implicitHeight: Math.max(combo.implicitHeight, titleLabel.implicitHeight)

    RowLayout {
        anchors.fill: parent
        spacing: 6

        Label {
            id: titleLabel
            Layout.fillWidth: true
            text: root.title
            color: Theme.labelColor
            wrapMode: Text.WordWrap
        }

        ComboBox {
            id: combo
            focus: true
            Layout.preferredWidth: Math.max(96, root.width * 0.55)
            syncSource: root.syncSource
            syncProperty: root.syncProperty
            onActivated: root.activated(index)
        }
    }
}
