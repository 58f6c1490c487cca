import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A title over a text field that edits the job's flipping rules of the
// property `key` through a value provider.
ColumnLayout {
    property alias title: titleLabel.text
    // The title's width; the whole width when negative.
    property int titleWidth: -1
    property string key
    readonly property var provider: app.createProvider(app.document.model, key)

    spacing: 4

    Label {
        id: titleLabel
        Layout.fillWidth: titleWidth < 0
        Layout.preferredWidth: titleWidth
        wrapMode: Text.WordWrap
    }

    TextField {
        Layout.fillWidth: true
        syncSource: provider
        syncProperty: "value"
        placeholderText: "0 1 0 1"
    }
}
