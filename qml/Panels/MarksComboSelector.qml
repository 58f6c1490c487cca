import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A captioned choice of the mark editors: the chosen position in `options`
// is the property named `index` of `target`, both ways.
RowLayout {
    id: selector

    property string caption: qsTranslate("Marks Panel", "Untitled")
    property var options: []
    property var target: null
    property string index: ""

    Layout.fillWidth: true
    spacing: 4

    Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: selector.caption
        elide: Text.ElideRight
    }

    ComboBox {
        objectName: "combo"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        model: selector.options
        syncSource: selector.target
        syncProperty: selector.index
    }
}
