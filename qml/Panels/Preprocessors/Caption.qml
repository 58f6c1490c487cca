import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The title of the control that follows it, as wide as its column; a long
// one goes on over more lines.
Label {
    Layout.fillWidth: true
    color: Theme.labelColor
    wrapMode: Text.WordWrap
}
