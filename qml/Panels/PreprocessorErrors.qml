import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// The problems the latest preprocessing run found in the selected item, one
// line each; hidden when there are none.
ColumnLayout {
    property var issues: []

    objectName: "preprocessorErrors"
    spacing: 8
    visible: issues.length > 0

    Repeater {
        model: issues

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: "#800"
            text: " - %1".arg(modelData)
        }
    }
}
