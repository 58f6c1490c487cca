import QtQuick 2.15
import QtQuick.Layouts 1.15

// A numeric field of a mark editor on the value provider of the mark's
// property `key` (provider options: precision, step, scale).
FVLabelNumericField {
    property var mark: null
    property string key: ""
    property var options: ({})

    Layout.fillWidth: true
    provider: app.createProvider(mark, key, options)
}
