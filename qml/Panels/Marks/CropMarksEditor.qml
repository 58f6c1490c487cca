import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarkUnitField { title: qsTranslate("Marks Panel", "Margin"); mark: current; key: "margin" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Inverted"); syncSource: current; syncProperty: "inverted" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Offset"); mark: current; key: "offset" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
    MarksPrintOnSelector { currentMark: current }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Skip empty pages"); syncSource: current; syncProperty: "skipEmptyPages" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Outside marks only"); syncSource: current; syncProperty: "outsideOnly" }
}
