import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A small grey note under the controls it explains, as wide as the column.
Label {
    Layout.fillWidth: true
    font.pixelSize: 11
    color: "#BABCC2"
    wrapMode: Text.WordWrap
}
