import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Offset"); mark: current; key: "offset" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
    MarksPrintOnSelector { currentMark: current }
}
