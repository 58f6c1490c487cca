import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarksComboSelector {
        caption: qsTranslate("Marks Panel", "Position")
        options: [qsTranslate("Marks Panel", "Left Top"), qsTranslate("Marks Panel", "Right Top"),
                  qsTranslate("Marks Panel", "Left Bottom"), qsTranslate("Marks Panel", "Right Bottom")]
        target: current
        index: "position"
    }
    MarksPrintOnSelector { currentMark: current }
    MarkUnitField { title: qsTranslate("Marks Panel", "Horizontal offset"); mark: current; key: "offsetHorizontal" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Vertical offset"); mark: current; key: "offsetVertical" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Length"); mark: current; key: "length" }
    MarkUnitField { title: qsTranslate("Marks Panel", "Width"); mark: current; key: "width" }
}
