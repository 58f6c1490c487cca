import QtQuick 2.15
import LumbrixUI 2.0

// The title of the control that follows it.
Label {
    color: Theme.labelColor
    elide: Text.ElideRight
}
