import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    // Code 39 is the one linear kind; the others are square.
    readonly property bool linear: current.type === 0

    MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
    MarksPrintOnSelector { currentMark: current }
    MarksComboSelector {
        caption: qsTranslate("Marks Panel", "Type")
        options: [qsTranslate("Marks Panel", "Code 39"), qsTranslate("Marks Panel", "QR code"),
                  qsTranslate("Marks Panel", "Data Matrix")]
        target: current
        index: "type"
    }
    MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
    MarkUnitField {
        visible: linear
        title: qsTranslate("Marks Panel", "Scale")
        units: "%"
        mark: current
        key: "scale"
        options: ({ scale: 100, precision: 1 })
    }
    MarkUnitField {
        title: linear ? qsTranslate("Marks Panel", "Height") : qsTranslate("Marks Panel", "Size")
        mark: current
        key: "height"
    }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
    MarkTextField { title: qsTranslate("Marks Panel", "Content"); mark: current; placeholders: panel }
}
