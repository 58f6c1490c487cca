import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0

// A page size the preprocessing found, read only: title, width x height and
// the unit, in the user's unit through the value providers of the item's
// `<kind>Width` and `<kind>Height`.
RowLayout {
    id: row

    property var current: null
    // "input", "output", "trim", "bleed" or "crop".
    property string kind
    property string title
    property bool dimmed: false

    readonly property var widthProvider: app.createProviderQObj(current, kind + "Width")
    readonly property var heightProvider: app.createProviderQObj(current, kind + "Height")
    readonly property color labelColor: dimmed ? Qt.lighter(Theme.labelColor, 1.5) : Theme.labelColor
    readonly property color valueColor: dimmed ? labelColor : "#17181A"

    function shown(provider) {
        return provider ? Number(provider.value).toFixed(provider.precision) : ""
    }

    spacing: 2

    Label {
        Layout.fillWidth: true
        text: row.title
        color: row.labelColor
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "sizeWidth"
        text: row.shown(row.widthProvider)
        color: row.valueColor
    }
    Label {
        text: "x"
        color: row.labelColor
    }
    Label {
        objectName: "sizeHeight"
        text: row.shown(row.heightProvider)
        color: row.valueColor
    }
    Label {
        objectName: "sizeUnits"
        text: row.widthProvider ? row.widthProvider.units : ""
        color: row.labelColor
    }
}
