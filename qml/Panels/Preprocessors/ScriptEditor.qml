import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import LumbrixUI 2.0

// The script run on the source pages, edited as text.
Controls.ScrollView {
    id: page

    // The edited preprocessor.
    property var current: null

    anchors.fill: parent
    leftPadding: 16
    rightPadding: 16
    clip: true

    TextArea {
        objectName: "script"
        bold: true
        wrapMode: TextEdit.NoWrap
        syncSource: page.current
        syncProperty: "script"
    }
}
