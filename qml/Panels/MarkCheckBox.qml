import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A check box of a mark editor: as wide as the editor, so a long text wraps
// instead of widening it.
CheckBox {
    Layout.fillWidth: true
}
