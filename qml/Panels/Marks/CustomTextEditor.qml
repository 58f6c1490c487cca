import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Flip upside down"); syncSource: current; syncProperty: "flip" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
    MarksPrintOnSelector { currentMark: current }
    MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Font size"); units: qsTranslate("Units", "pt"); mark: current; key: "fontSize"; options: ({ precision: 1 }) }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
    MarkTextField { Layout.bottomMargin: 16; title: qsTranslate("Marks Panel", "Text"); mark: current; placeholders: panel }
}
