import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    id: perforationEditor
    property var intervals: app.createProvider(current, "intervals")

    MarksComboSelector { caption: qsTranslate("Marks Panel", "Along"); options: panel.standardPageLocations; target: current; index: "side" }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Label { Layout.fillWidth: true; text: qsTranslate("Marks Panel", "Intervals"); wrapMode: Text.WordWrap }
        TextField {
            Layout.fillWidth: true
            placeholderText: qsTranslate("Marks Panel", "Type interval(s) here")
            syncSource: perforationEditor.intervals
            syncProperty: "value"
        }
    }
    MarkUnitField { title: qsTranslate("Marks Panel", "Margin"); mark: current; key: "margin" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
    MarksPrintOnSelector { currentMark: current }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Outside marks only"); syncSource: current; syncProperty: "outsideOnly" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Use dashed lines"); syncSource: current; syncProperty: "dashedLine" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Flip on backs in duplex mode"); syncSource: current; syncProperty: "flipOnBacks" }
}
