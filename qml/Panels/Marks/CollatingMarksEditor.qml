import QtQuick 2.15
import QtQuick.Layouts 1.15
import LumbrixUI 2.0
import ".."

MarkEditor {
    MarkUnitField { title: qsTranslate("Marks Panel", "Size"); mark: current; key: "size" }
    MarksComboSelector { caption: qsTranslate("Marks Panel", "Color"); options: panel.standardColors; target: current; index: "color" }
    MarkCheckBox { text: qsTranslate("Marks Panel", "Show numbers"); syncSource: current; syncProperty: "addNumbers" }
    NoteLabel {
        visible: !app.document.model.bookletPerfectBound
        text: qsTranslate("Marks Panel", "Collating marks require booklet layout with signatures enabled.")
    }
}
