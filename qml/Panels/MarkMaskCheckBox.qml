import QtQuick 2.15
import QtQml 2.15
import LumbrixUI 2.0

// A check box for one target of a registration mark: a bit of its `mask`,
// read and written through the panel's bit access (`bits`).
MarkCheckBox {
    id: box

    property var bits: null
    property var mark: null
    property int bit: 0

    onToggled: bits.setFlag(mark, "mask", bit, checked)

    Binding {
        target: box
        property: "checked"
        value: box.bits.getFlag(box.mark, "mask", box.bit)
        restoreMode: Binding.RestoreNone
    }
}
