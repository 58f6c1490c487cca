import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// An explanation under an editor's controls.
Label {
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
    color: Qt.lighter(Theme.labelColor, 1.5)
}
