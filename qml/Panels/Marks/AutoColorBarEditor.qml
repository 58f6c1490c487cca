import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarkCheckBox { text: qsTranslate("Marks Panel", "Relative to content"); syncSource: current; syncProperty: "relativeToContent" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Location"); options: panel.standardLocations; target: current; index: "location" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Alignment"); options: panel.standardAlignments; target: current; index: "alignment" }
    MarksPrintOnSelector { currentMark: current }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Tiled"); syncSource: current; syncProperty: "tiled" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Colors"); options: panel.colorSets; target: current; index: "colorsToUse" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Spacing"); mark: current; key: "spacing" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Size"); mark: current; key: "size" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
}
