import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import LumbrixUI 2.0

// Text of the interface, 12 px in the text colour.
T.Label {
    property bool bold: false

    color: enabled ? "#17181A" : "#8A8F9A"
    linkColor: Theme.selectionColor
    font.pixelSize: 12
    font.bold: bold
}
