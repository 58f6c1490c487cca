import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI.Composite 2.1

// A captioned choice of the mark editors: the chosen position in `options`
// is the property named `index` of `target`, both ways.
LabelComboBox {
    property string caption: qsTranslate("Marks Panel", "Untitled")
    property var options: []
    property var target: null
    property string index: ""

    Layout.fillWidth: true
    title: caption
    model: options
    syncSource: target
    syncProperty: index
}
